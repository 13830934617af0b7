// A box leaves out what opaque drawing over it hides (a shadow under its card, a frame's middle
// under the panels on it), and the picture stays the same to the pixel.
#include "gfx/style_box.hpp"
#include "gl_fixture.hpp"

namespace {

using gfx::hex;

// Each test draws the scene twice into the same target, once by hand with everything painted in
// full and once through the style box, and requires identical pixels.
class HiddenParts : public GlTest {
  protected:
    std::shared_ptr<gfx::Texture> target = gfx::Texture::render_target(64, 64);

    // A backdrop that shows through anything see-through, then what `draw` adds.
    gfx::Image picture(const std::function<void(gfx::DrawList&)>& draw) {
        // The list is shared by both pictures of a test, so what the previous one recorded has to
        // go first.
        list_.clear();
        list_.begin_target(target, gfx::BLACK);
        list_.vertical_gradient({{0, 0}, {64, 64}}, hex(0x40a060), hex(0x203080));
        draw(list_);
        return render(target);
    }

    // Counts differing pixels over the whole target, so a mismatch gives one number instead of
    // thousands of failures.
    void expect_same(const gfx::Image& a, const gfx::Image& b) {
        int differing = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) differing += a.pixel_rgba8(x, y) != b.pixel_rgba8(x, y);
        EXPECT_EQ(differing, 0);
    }
};

TEST_F(HiddenParts, ACardsShadowShowsOnlyItsRimAtFullOpacityAndWholeOtherwise) {
    auto card = gfx::StyleBox::flat(hex(0xd0a040), hex(0x603010), 2, 5);
    card.shadow_color = hex(0x000000, 0.45f);
    card.shadow_offset = {0, 3};
    card.shadow_size = 1;
    // One placement sits on whole pixels and one between them, where rounding could open a seam
    // between card and shadow. At half opacity the shadow shows through the card, so leaving out
    // its middle would change the picture.
    for (const gfx::Rect at : {gfx::Rect{{8, 6}, {40, 30}}, gfx::Rect{{8.5f, 6.25f}, {40.5f, 30}}})
        for (const float opacity : {1.0f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << at.pos.x << " opacity " << opacity);
            const auto whole = picture([&](gfx::DrawList& l) {
                l.push_opacity(opacity);
                // The shadow box worked out by hand: the offset (0, 3) less the size 1 gives (-1,
                // 2), and growing by 1 on each side adds 2 to both dimensions.
                l.frame_rect({at.pos + glm::vec2(-1, 2), at.size + glm::vec2(2)}, card.shadow_color,
                             gfx::TRANSPARENT, 0, 5);
                l.frame_rect(at, card.fill, card.border, 2, 5);
                l.pop_modulate();
            });
            const auto styled = picture([&](gfx::DrawList& l) {
                l.push_opacity(opacity);
                card.draw(l, at);
                l.pop_modulate();
            });
            expect_same(whole, styled);
        }
}

TEST_F(HiddenParts, AFramesMiddleUnderOpaquePanelsIsLeftOut) {
    gfx::Image img(6, 6, hex(0x884422));
    // The four middle pixels get different colours, so a middle that is cut up and then stretched
    // wrongly shows. For x = 2, y = 3 the colour is 0x508030.
    for (int y = 2; y < 4; ++y)
        for (int x = 2; x < 4; ++x) img.set_pixel(x, y, hex(0x102030 + 0x200000 * x + 0x2000 * y));
    // A clear corner lets the backdrop through, so drawing that corner twice or not at all can't
    // hide.
    img.set_pixel(0, 0, gfx::TRANSPARENT);
    const auto frame = gfx::StyleBox::nine_slice(gfx::Texture::from_image(std::move(img)), 2);
    const gfx::Rect at{{4, 4}, {56, 50}};
    const std::vector<gfx::Rect> panels{{{10, 10}, {20, 12.5f}}, {{25.5f, 30}, {30, 10}}};
    auto over = [&](gfx::DrawList& l) {
        for (const auto& p : panels) l.rect(p, hex(0xeeeeee));
    };
    const auto whole = picture([&](gfx::DrawList& l) {
        l.nine_slice(frame.texture, at, frame.slice_margins, gfx::WHITE, 1, gfx::Filter::Nearest);
        over(l);
    });
    const auto styled = picture([&](gfx::DrawList& l) {
        // The panels passed here are a promise that opaque drawing will cover them. That is why
        // over() has to follow with the same rectangles; otherwise the left out parts would show
        // as holes.
        frame.draw(l, at, panels);
        over(l);
    });
    expect_same(whole, styled);
}

}  // namespace
