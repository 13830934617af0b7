// Which part of a box its style covers with opaque pixels: what may be left undrawn under it.
#include "gfx/style_box.hpp"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<gfx::Texture> frame_image(bool see_through_middle) {
    gfx::Image img(8, 8, gfx::hex(0x336699));
    // This pixel lies in the two pixel rim that the tests slice off, so it does not spoil the
    // middle.
    img.set_pixel(0, 0, gfx::TRANSPARENT);  // a rounded corner
    // With a slice of 2 the middle of the 8 by 8 image runs from 2 to 5, so (4, 3) falls inside
    // it.
    if (see_through_middle) img.set_pixel(4, 3, gfx::hex(0x336699, 0.5f));
    return gfx::Texture::from_image(std::move(img), gfx::Filter::Nearest);
}

TEST(StyleBoxOpaquePart, OnlyWhatIsDrawnOpaqueCounts) {
    const gfx::Rect box{{10, 20}, {100, 50}};
    auto linear = gfx::StyleBox::nine_slice(frame_image(false), 2);
    linear.filter = gfx::Filter::Linear;
    auto faded = gfx::StyleBox::nine_slice(frame_image(false), 2);
    faded.tint.a = 0.9f;
    struct Case {
        const char* what;
        gfx::StyleBox style;
        gfx::Rect at;
        std::optional<gfx::Rect> part;
    };
    // The expected part is the box shrunk on every side. The flat box loses its corner of 5,
    // giving 10 + 5, 20 + 5 and 100 - 10, 50 - 10. The square one loses 1 and the picture its
    // slice of 2. A box 3 wide cannot hold two corners of 2, so it has no such part.
    const std::vector<Case> cases = {
        {"a flat box, inside its corners", gfx::StyleBox::flat(gfx::WHITE, gfx::BLACK, 2, 5), box,
         gfx::Rect{{15, 25}, {90, 40}}},
        {"a square box keeps a pixel", gfx::StyleBox::flat(gfx::WHITE), box, gfx::Rect{{11, 21}, {98, 48}}},
        {"a see-through fill", gfx::StyleBox::flat(gfx::hex(0xffffff, 0.8f)), box, std::nullopt},
        {"a see-through border", gfx::StyleBox::flat(gfx::WHITE, gfx::hex(0, 0.5f), 2), box, std::nullopt},
        {"a picture's opaque middle", gfx::StyleBox::nine_slice(frame_image(false), 2), box,
         gfx::Rect{{12, 22}, {96, 46}}},
        {"a middle with a see-through pixel", gfx::StyleBox::nine_slice(frame_image(true), 2), box,
         std::nullopt},
        {"a smooth filter blends the rim in", linear, box, std::nullopt},
        {"a faded tint", faded, box, std::nullopt},
        {"a box smaller than its corners",
         gfx::StyleBox::nine_slice(frame_image(false), 2),
         {{0, 0}, {3, 30}},
         std::nullopt},
        {"nothing drawn", gfx::StyleBox::empty(), box, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto part = c.style.opaque_part(c.at);
        // A mismatch ends the test here, so past the next line both optionals hold a value and can
        // be dereferenced.
        ASSERT_EQ(part.has_value(), c.part.has_value());
        if (!part) continue;
        EXPECT_EQ(part->pos, c.part->pos);
        EXPECT_EQ(part->size, c.part->size);
    }
}

}  // namespace
