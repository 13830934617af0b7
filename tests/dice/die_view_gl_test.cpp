// The die button's drawn look, rendered by the GL renderer under a virtual display.
#include "art/art.hpp"
#include "art/palette.hpp"
#include "dice/die_view.hpp"
#include "gl_fixture.hpp"
#include "ui/shapes.hpp"
#include "ui/ui.hpp"

namespace {

class DieGl : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        art::install_art(std::make_unique<art::Art>([](std::string_view) { return std::nullopt; }));
    }
    void TearDown() override { art::install_art(nullptr); }
};

TEST_F(DieGl, FallbackDiceRenderTheirPips) {
    if (!renderer_) return;
    ui::Ui u({200, 100});
    std::vector<dice::DieView*> dice;
    for (int v : {6, 1, 5}) {
        auto* d = u.root()->add<dice::DieView>();
        d->set_place({10.0f + 50.0f * static_cast<float>(dice.size()), 20}, {0, 0});
        d->setup(v, v == 5);
        dice.push_back(d);
    }
    auto target = gfx::Texture::render_target(200, 100);
    list_.begin_target(target, art::PAL::felt);
    u.draw(list_);
    const gfx::Image img = render(target);
    const auto& plain = art::die_colors("");
    // The six: pips in two columns, body between them.
    for (int row = 0; row < 3; ++row) {
        EXPECT_PIXEL(img, 10 + 8 + 3, 20 + 8 + 9 * row + 3, plain.pips, 8);
        EXPECT_PIXEL(img, 10 + 26 + 3, 20 + 8 + 9 * row + 3, plain.pips, 8);
        EXPECT_PIXEL(img, 10 + 17 + 3, 20 + 8 + 9 * row + 3, plain.body, 8);
    }
    // The edge below the body is the body colour darkened.
    EXPECT_PIXEL(img, 30, 20 + 42, ui::darkened(plain.body, 0.35f), 8);
    // The one: a single centre pip.
    EXPECT_PIXEL(img, 60 + 20, 20 + 20, plain.pips, 8);
    EXPECT_PIXEL(img, 60 + 11, 20 + 11, plain.body, 8);
    // The held five sits 4 pixels higher inside its gold ring.
    EXPECT_PIXEL(img, 110 + 11, 20 - 4 + 11, plain.pips, 8);
    EXPECT_PIXEL(img, 110 + 20, 20 - 4 - 1, art::PAL::gold, 8);
}

}  // namespace
