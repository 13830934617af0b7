// The dice table rendered by the GL renderer under a virtual display, in the moments a player
// sees most: dice mid-tumble, at rest with held and dead dice, a split face mid-fade and a trick
// preview. Each is written as a screenshot at two phone sizes for a person to look at.
#include "art/art.hpp"
#include "art/palette.hpp"
#include "dice/dice_table.hpp"
#include "dice_records.hpp"
#include "gl_fixture.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace {

// A set of six with the faces the game can give: upgrades, a split face and a Wild Face.
std::vector<tumbra::Die> six_dice() {
    std::vector<tumbra::Die> dice;
    for (int f : {4, 2, 5, 0, 3, 1}) dice.push_back(die_showing(f));
    dice[1].mods[2] = "mult";
    dice[2].mods[5] = "chips";
    dice[3].split[0] = "load";
    dice[4].mods[3] = "gold";
    dice[5].mods[1] = "glass";
    dice[0].mods[4] = "wild";
    return dice;
}

struct Size {
    int w, h;
    int scale = 1;  // device pixels per interface pixel
};
const Size SIZES[] = {{390, 844}, {360, 640}, {390, 844, 3}};

std::string size_name(const Size& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h) +
           (s.scale > 1 ? "_at" + std::to_string(s.scale) + "x" : "");
}

class TableShots : public GlTest, public ::testing::WithParamInterface<Size> {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        if (!renderer_) return;
        art::install_art(std::make_unique<art::Art>([](std::string_view) { return std::nullopt; }));
        const Size s = GetParam();
        u = std::make_unique<ui::Ui>(glm::vec2(s.w, s.h));
        auto* felt = u->root()->add<ui::ColorRect>(art::PAL::felt);
        felt->set_full_rect();
        const float h = static_cast<float>(s.h) * 0.25f;
        table = u->root()->add<dice::DiceTable>();
        table->set_place({8, static_cast<float>(s.h) * 0.38f}, {static_cast<float>(s.w) - 16, h});
        table->set_pixel_scale(static_cast<float>(s.scale));
        u->end_frame();
    }
    void TearDown() override {
        u.reset();
        art::install_art(nullptr);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) u->frame(1.0f / 60.0f);
    }
    // Renders the window, writes it as dice_<name>_<w>x<h>.png and returns it.
    gfx::Image shot(const std::string& name) {
        const Size s = GetParam();
        auto target = gfx::Texture::render_target(s.w * s.scale, s.h * s.scale);
        list_.begin_target(target, gfx::BLACK);
        list_.push_transform({.scale = glm::vec2(static_cast<float>(s.scale))});
        u->draw(list_);
        list_.pop_transform();
        gfx::Image img = render(target);
        img.write_png(std::string(TUMBRA_SHOT_DIR) + "/dice_" + name + "_" + size_name(s) + ".png");
        return img;
    }
    gfx::Color at_die(const gfx::Image& img, int i, glm::vec2 offset = {0, 0}) {
        const ui::Rect r = table->proxies()[static_cast<std::size_t>(i)]->global_rect();
        const glm::vec2 c = r.pos + r.size / 2.0f + offset * r.size;
        const float k = static_cast<float>(GetParam().scale);
        return img.pixel(static_cast<int>(c.x * k), static_cast<int>(c.y * k));
    }
    static bool near(gfx::Color a, gfx::Color b, float tol) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }

    std::unique_ptr<ui::Ui> u;
    dice::DiceTable* table = nullptr;
};

TEST_P(TableShots, SixDiceMidTumble) {
    if (!renderer_) return;
    table->sync(six_dice());
    run(0.22f);
    const gfx::Image img = shot("tumble");
    // The dice are off their spots, up in the air: something other than felt is drawn.
    int not_felt = 0;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) not_felt += !near(img.pixel(x, y), art::PAL::felt, 0.03f);
    EXPECT_GT(not_felt, 200);
}

TEST_P(TableShots, AtRestWithTwoHeldAndOneDead) {
    if (!renderer_) return;
    auto dice = six_dice();
    table->sync(dice);
    run(1.2f);
    dice[1].held = dice[4].held = true;
    table->sync(dice, {false, false, false, false, false, true});
    run(0.5f);
    const gfx::Image img = shot("rest");
    // The plain die in the middle of its top face shows its bone body; the dead one is greyed.
    const gfx::Color alive = at_die(img, 3, {-0.3f, -0.3f}), dead = at_die(img, 5, {-0.3f, -0.3f});
    EXPECT_GT(alive.r, 0.8f);
    EXPECT_LT(dead.r, alive.r * 0.8f);
}

TEST_P(TableShots, SplitFaceMidFade) {
    if (!renderer_) return;
    std::vector<tumbra::Die> dice;
    for (int f : {0, 1, 2, 3, 4}) dice.push_back(die_showing(f));
    dice[0].split[0] = "load";    // a 1 that also counts as 6
    dice[2].split[2] = "bridge";  // a 3 that also counts as 4
    dice[4].split[4] = "shave";   // a 5 that also counts as 1
    table->sync(dice);
    run(1.0f);  // the first cross-fade is half way, its glint at its brightest
    shot("split");
    EXPECT_EQ(renderer_->last_error(), "");  // the split-face shader compiled for the 3D pass
    EXPECT_NEAR(table->pose(0).split.blend, 0.5f, 0.1f);
    EXPECT_GT(table->pose(0).split.glint, 0.9f);
}

TEST_P(TableShots, TrickPreviewWithItsRim) {
    if (!renderer_) return;
    std::vector<tumbra::Die> dice;
    for (int f : {1, 4, 2, 0, 3}) dice.push_back(die_showing(f));
    table->sync(dice);
    run(1.2f);
    table->sync(dice, {}, {}, {{2, 5}});
    run(0.12f);
    const gfx::Image img = shot("preview");
    // The aimed die's rim shows in the preview colour just outside its top face.
    bool rim_seen = false;
    const ui::Rect r = table->proxies()[2]->global_rect();
    const int k = GetParam().scale;
    for (int y = static_cast<int>(r.pos.y) - 10; y < static_cast<int>(r.end().y) + 10; ++y)
        for (int x = static_cast<int>(r.pos.x) - 10; x < static_cast<int>(r.end().x) + 10; ++x)
            rim_seen = rim_seen || near(img.pixel(x * k, y * k), dice::PREVIEW_RIM, 0.04f);
    EXPECT_TRUE(rim_seen);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, TableShots, ::testing::ValuesIn(SIZES),
                         [](const auto& p) { return size_name(p.param); });

}  // namespace
