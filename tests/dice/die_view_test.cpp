// The die button and the chip drawn without any images: what goes into the draw list.
#include "dice/die_view.hpp"

#include <gtest/gtest.h>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "dice/chip.hpp"
#include "ui/containers.hpp"
#include "ui/ui.hpp"

namespace {

using gfx::cmd::FillRect;
using gfx::cmd::Text;

// With an art lookup that finds nothing, DieView has to draw itself from rectangles, frames and
// text. The helpers then sort the recorded commands by type, so the tests can check positions and
// colours without a renderer.
class NoArt : public ::testing::Test {
  protected:
    void SetUp() override {
        art::install_art(std::make_unique<art::Art>([](std::string_view) { return std::nullopt; }));
    }
    // The art is installed globally, so it is taken out again to keep it from reaching the next
    // test.
    void TearDown() override { art::install_art(nullptr); }

    // Draws a die set up by the caller at (100, 100) and returns the list.
    gfx::DrawList draw(const std::function<void(dice::DieView&)>& setup) {
        ui::Ui u({300, 300});
        auto* d = u.root()->add<dice::DieView>();
        // The size asked for is zero, yet the body still comes out 40 × 40, so the expectations
        // below need only the position.
        d->set_place({100, 100}, {0, 0});
        setup(*d);
        gfx::DrawList list;
        u.draw(list);
        return list;
    }
    // Copies the commands of one type in the order they were drawn. The tests rely on that order
    // when they index the result: the edge is rectangle 0, the body is 1.
    template <class C>
    static std::vector<C> all(const gfx::DrawList& list) {
        std::vector<C> out;
        for (const auto& c : list.commands())
            if (auto* x = std::get_if<C>(&c)) out.push_back(*x);
        return out;
    }
    static std::vector<std::string> texts(const gfx::DrawList& list) {
        std::vector<std::string> out;
        for (const auto& t : all<Text>(list)) out.push_back(t.text);
        return out;
    }
    // The pip squares: 6 × 6 rectangles.
    static std::vector<glm::vec2> pips(const gfx::DrawList& list) {
        std::vector<glm::vec2> out;
        // Exact comparison of floats works here because small whole numbers are represented
        // exactly. No other rectangle of the die may be 6 × 6, or it would count as a pip.
        for (const auto& r : all<FillRect>(list))
            if (r.rect.size == glm::vec2(6, 6)) out.push_back(r.rect.pos);
        return out;
    }
};

TEST_F(NoArt, EveryValueDrawsItsPipsInTheGridLayout) {
    for (int v = 1; v <= 6; ++v) {
        const auto list = draw([v](dice::DieView& d) { d.setup(v, false); });
        std::vector<glm::vec2> expected;
        // Cells are numbered row by row in a 3 × 3 grid, 9 pixels apart, starting 8 in from the
        // corner. Cell 4 is column 1, row 1, so its pip is at (117, 117). Comparing whole vectors
        // also fixes the drawing order to that of PIP_CELLS.
        for (int cell : dice::PIP_CELLS(v))
            expected.push_back({100 + 8 + 9 * (cell % 3), 100 + 8 + 9 * (cell / 3)});
        EXPECT_EQ(pips(list), expected) << v;
    }
    // The six is two columns of three.
    const auto six = pips(draw([](dice::DieView& d) { d.setup(6, false); }));
    // 108 is column 0 and 126 is column 2; a pip in the middle column would be at 117.
    for (auto p : six) EXPECT_TRUE(p.x == 108 || p.x == 126);
}

TEST_F(NoArt, FallbackBodyEdgeAndOutline) {
    const auto list = draw([](dice::DieView& d) { d.setup(3, false); });
    const auto rects = all<FillRect>(list);
    ASSERT_GE(rects.size(), 2u);
    const auto& plain = art::die_colors("");
    EXPECT_EQ(rects[0].rect.pos, glm::vec2(100, 104));  // the edge, 4 lower
    // Darkening by 0.35 leaves 0.65 of each channel; red stands for all three.
    EXPECT_NEAR(rects[0].c[0].r, plain.body.r * 0.65f, 1e-5f);
    // The body is drawn after the edge and covers it except for the strip below.
    EXPECT_EQ(rects[1].rect.size, glm::vec2(40, 40));
    EXPECT_EQ(rects[1].c[0], plain.body);
    const auto outline = all<gfx::cmd::FrameRect>(list);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].border, art::PAL::ink);
    for (const auto& r : all<FillRect>(list))
        if (r.rect.size == glm::vec2(6, 6)) {
            EXPECT_EQ(r.c[0], plain.pips);
        }
}

TEST_F(NoArt, InactiveRedFaceDrawsPlain) {
    const auto red = draw([](dice::DieView& d) { d.setup(2, false, "mult"); });
    EXPECT_EQ(all<FillRect>(red)[1].c[0], art::die_colors("mult").body);
    EXPECT_EQ(texts(red), std::vector<std::string>{"+M"});
    // The last argument makes the face inactive: it keeps its upgrade but loses the upgrade's
    // colours and its "+M" label.
    const auto off = draw([](dice::DieView& d) { d.setup(2, false, "mult", false); });
    EXPECT_EQ(all<FillRect>(off)[1].c[0], art::die_colors("").body);
    for (const auto& r : all<FillRect>(off))
        if (r.rect.size == glm::vec2(6, 6)) {
            EXPECT_EQ(r.c[0], art::die_colors("").pips);
        }
    EXPECT_TRUE(texts(off).empty());
}

TEST_F(NoArt, WildFaceShowsTheStarAndItsNumber) {
    // The last argument is the number the wild face counts as; 0 means none chosen, so the star
    // stands alone. The value 4 must not bring its pips along.
    const auto bare = draw([](dice::DieView& d) { d.setup(4, false, "wild", true, false, 0); });
    EXPECT_EQ(texts(bare), std::vector<std::string>{"\xE2\x98\x85"});
    EXPECT_TRUE(pips(bare).empty());
    const auto five = draw([](dice::DieView& d) { d.setup(4, false, "wild", true, false, 5); });
    EXPECT_EQ(texts(five), (std::vector<std::string>{"\xE2\x98\x85", "5"}));
    const auto t = all<Text>(five);
    EXPECT_FLOAT_EQ(t[0].size, 20);
    // A baseline sits 0.35 of the text size below the line's centre: 122 + 7 = 129 for the star,
    // 136 + 3.5 = 139.5 for the number.
    EXPECT_FLOAT_EQ(t[0].baseline.y, 100 + 22 + 0.35f * 20);
    EXPECT_FLOAT_EQ(t[1].baseline.y, 100 + 36 + 0.35f * 10);
}

TEST_F(NoArt, HeldDieIsFourPixelsHigherWithItsMarks) {
    const auto held = draw([](dice::DieView& d) { d.setup(1, true); });
    EXPECT_EQ(pips(held), (std::vector<glm::vec2>{{100 + 17, 100 + 17 - 4}}));
    EXPECT_EQ(texts(held), std::vector<std::string>{"HELD"});
    const auto frames = all<gfx::cmd::FrameRect>(held);
    ASSERT_EQ(frames.size(), 2u);
    // The held body starts at (100, 96). The ring reaches one pixel beyond it on each side, hence
    // (99, 95) and 42 × 42. Frame 0 is the ordinary outline.
    EXPECT_EQ(frames[1].rect.pos, glm::vec2(99, 95));
    EXPECT_EQ(frames[1].rect.size, glm::vec2(42, 42));
    EXPECT_EQ(frames[1].border, art::PAL::gold);
    EXPECT_EQ(frames[1].border_width, glm::vec4(2));
    // Lift moves everything further.
    const auto lifted = draw([](dice::DieView& d) {
        d.setup(1, true);
        d.set_lift(-3);
    });
    // The lift adds to the held offset: 117 - 4 - 3 = 110.
    EXPECT_EQ(pips(lifted), (std::vector<glm::vec2>{{117, 117 - 7}}));
}

TEST_F(NoArt, DeadDieGetsAVeil) {
    const auto dead = draw([](dice::DieView& d) { d.setup(5, false, "", true, true); });
    const auto rects = all<FillRect>(dead);
    // The veil must be the last rectangle, or the body and pips would be painted over it. Its
    // height of 44 takes in the 4-pixel edge too.
    const auto& veil = rects.back();
    EXPECT_EQ(veil.rect.size, glm::vec2(40, 44));
    EXPECT_NEAR(veil.c[0].a, 0.55f, 1e-6f);
}

TEST_F(NoArt, DieViewIsAFixedSizeButton) {
    ui::Ui u({300, 300});
    auto* row = u.root()->add<ui::HBox>();
    row->set_full_rect();
    auto* d = row->add<dice::DieView>();
    // Sizes are settled only by a layout pass, and nothing is drawn here to bring one about. The
    // row fills the whole 300 × 300 area, but the die must not stretch with it.
    u.layout_if_dirty();
    EXPECT_EQ(d->size(), glm::vec2(40, 44));
}

TEST_F(NoArt, ChipDrawsCirclesSpotsAndItsLabel) {
    ui::Ui u({300, 300});
    auto* small = u.root()->add<dice::Chip>(gfx::hex(0x3fa66b), "", 24);
    EXPECT_EQ(small->min_size(), glm::vec2(24, 24));
    EXPECT_EQ(small->mouse_filter, ui::MouseFilter::Ignore);
    gfx::DrawList list;
    u.draw(list);
    EXPECT_TRUE(texts(list).empty());
    EXPECT_EQ(all<gfx::cmd::Polygon>(list).size(), 5u);  // shadow, rim, face, two inlay discs
    EXPECT_EQ(all<FillRect>(list).size(), 8u);           // the edge spots
    small->label = "2";
    // Without clearing, the second drawing could not be told from the first in the list.
    list.clear();
    u.draw(list);
    const auto t = all<Text>(list);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FLOAT_EQ(t[0].size, 15);
    // The chip lies at the origin, so its centre is at 12 and the baseline at 12 + 4.95 = 16.95.
    EXPECT_FLOAT_EQ(t[0].baseline.y, 12 + 0.33f * 15);
}

}  // namespace
