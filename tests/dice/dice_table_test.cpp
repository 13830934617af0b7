// The dice table headless: how the dice move, where they lie, what a press does and what the
// scene it hands the renderer holds.
#include "dice/dice_table.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtx/norm.hpp>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "dice_records.hpp"
#include "ui/containers.hpp"
#include "ui/particles.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui_test.hpp"

namespace {

class Table : public ::testing::Test {
  protected:
    void SetUp() override {
        art::install_art(std::make_unique<art::Art>([](std::string_view) { return std::nullopt; }));
        dice::clear_face_cache();
        table = t.ui().root()->add<dice::DiceTable>();
        table->set_place({0, 300}, {390, 200});
        table->die_pressed = [this](int i) { pressed.push_back(i); };
        table->die_info = [this](int i) { info.push_back(i); };
        t.settle();
    }
    void TearDown() override {
        dice::clear_face_cache();
        art::install_art(nullptr);
    }
    // Lets every tumble finish.
    void settle_dice() { t.advance(1.0f); }
    glm::vec2 die_center(int i) { return t.center_of(table->proxies()[static_cast<std::size_t>(i)]); }

    ui::UiTest t{{390, 844}};
    dice::DiceTable* table = nullptr;
    std::vector<int> pressed, info;
};

TEST(RestRotation, PutsEachFaceOnTopWithItsPictureUpright) {
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        const glm::quat q = dice::rest_rotation(f, 0);
        const glm::vec3 n = dice::NORMALS[static_cast<std::size_t>(f)];
        const glm::vec3 top = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        EXPECT_LT(glm::distance(q * n, glm::vec3(0, 1, 0)), 1e-5f);
        // The picture's top edge points away from the viewer, its right edge to the right.
        EXPECT_LT(glm::distance(q * top, glm::vec3(0, 0, -1)), 1e-5f);
        EXPECT_LT(glm::distance(q * glm::cross(top, n), glm::vec3(1, 0, 0)), 1e-5f);
    }
    // The yaw turns the die about world up and keeps the face on top.
    const glm::quat turned = dice::rest_rotation(2, 0.05f);
    EXPECT_LT(glm::distance(turned * dice::NORMALS[2], glm::vec3(0, 1, 0)), 1e-5f);
    EXPECT_NEAR(glm::angle(glm::inverse(dice::rest_rotation(2, 0)) * turned), 0.05f, 1e-4f);
}

TEST(Layout, RowsFollowTheTableHeightWithHysteresis) {
    struct Case {
        int dice;
        float height;
        int rows_before;
        int rows;
        int per_row;
    };
    const Case cases[] = {
        {6, 132, 1, 2, 3},                     // three units high: two rows
        {6, 121, 2, 2, 3},                     // two rows stay two down to 2.75 units
        {6, 121, 1, 1, 6},                     // but do not start there
        {6, 120, 2, 1, 6}, {5, 400, 1, 1, 5},  // five dice always lie in one row
        {5, 400, 2, 1, 5}, {12, 400, 1, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dice << " dice at " << c.height << " px");
        dice::TableLayout before;
        before.rows = c.rows_before;
        const auto l = dice::_layout(c.dice, {390, c.height}, before);
        EXPECT_EQ(l.rows, c.rows);
        EXPECT_EQ(l.per_row, c.per_row);
        ASSERT_EQ(l.spots.size(), static_cast<std::size_t>(c.dice));
        if (c.rows == 2) {
            EXPECT_FLOAT_EQ(l.spots[0].y, -0.95f);  // the first row lies further away
            EXPECT_FLOAT_EQ(l.spots.back().y, 0.95f);
        }
        // The dice of a row are centred and never closer than the least gap allows.
        EXPECT_NEAR(l.spots[0].x, -l.spots[static_cast<std::size_t>(c.per_row) - 1].x, 1e-4f);
        EXPECT_GE(l.camera_width, static_cast<float>(l.per_row) * dice::MIN_GAP + 0.4f - 1e-4f);
        EXPECT_FLOAT_EQ(l.unit, 390 / l.camera_width);
    }
}

// A wider column asks for bigger dice; the table's height still caps them.
TEST(Layout, DiceTakeTheAimedSizeUntilTheTableIsTooLow) {
    struct Case {
        glm::vec2 table;
        float aim, unit;
    };
    const Case cases[] = {
        {{360, 300}, dice::UNIT_PX, dice::UNIT_PX},  // a phone's
        {{620, 300}, 70, 70},                        // a tablet's, tall enough
        {{620, 120}, 70, 120 / 2.2f},                // too low: the height decides
        {{620, 400}, 70, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table.x << " x " << c.table.y << " aiming at " << c.aim);
        EXPECT_NEAR(dice::_layout(5, c.table, {}, c.aim).unit, c.unit, 1e-3f);
    }
    // Six dice take two rows only where two rows of the aimed size fit.
    EXPECT_EQ(dice::_layout(6, {620, 180}, {}, 44).rows, 2);
    EXPECT_EQ(dice::_layout(6, {620, 180}, {}, 70).rows, 1);
}

TEST(Layout, SmallSizeChangesKeepTheCameraWidth) {
    const auto first = dice::_layout(5, {390, 120}, {});
    const auto a_little = dice::_layout(5, {400, 120}, first);  // 2.6 % wider
    EXPECT_FLOAT_EQ(a_little.camera_width, first.camera_width);
    const auto much = dice::_layout(5, {440, 120}, first);
    EXPECT_GT(much.camera_width, first.camera_width);
    // Another dice count lays out afresh.
    const auto more = dice::_layout(4, {400, 120}, first);
    EXPECT_NE(more.camera_width, first.camera_width);
}

TEST(SplitLook, WaveAndGlintFollowTheCycle) {
    // Own number for 2.2 s, a 0.4 s fade with a glint, the other number for 1.1 s, a fade back
    // with a glint leaning the other way; then again.
    struct Case {
        float t, blend, glint, sweep, to_b;
    };
    const float s45 = 0.70710678f, s67 = 0.92387953f;  // sin 45°, sin 67.5°
    const Case cases[] = {
        {1.0f, 0, 0, 0, 0},       {2.0f, 0, 0, 0, 0},
        {2.2f, 0, s45, 0.25f, 1}, {2.3f, 0.15625f, s67, 0.375f, 1},
        {2.4f, 0.5f, 1, 0.5f, 1}, {2.6f, 1, s45, 0.75f, 1},
        {3.0f, 1, 0, 0, 0},       {3.7f, 1, s45, 0.25f, 0},
        {3.9f, 0.5f, 1, 0.5f, 0}, {4.0f, 0.15625f, s67, 0.625f, 0},
        {5.1f, 0, 0, 0, 0},       {6.5f, 0.5f, 1, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const auto look = dice::split_look(c.t);
        EXPECT_NEAR(look.blend, c.blend, 1e-4f);
        EXPECT_NEAR(look.glint, c.glint, 1e-4f);
        EXPECT_NEAR(look.sweep_pos, c.sweep, 1e-4f);
        EXPECT_EQ(look.to_b, c.to_b);
    }
}

TEST_F(Table, FirstSyncTumblesEveryDieLaterOnlyTheRolled) {
    table->sync(dice_showing({0, 1, 2, 3, 4}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(table->motion(i).rolling, 1) << i;
    settle_dice();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table->motion(i).rolling, 0) << i;
        // At rest on the face the rules chose.
        EXPECT_LT(glm::distance(table->motion(i).cur * dice::NORMALS[static_cast<std::size_t>(i)],
                                glm::vec3(0, 1, 0)),
                  1e-3f);
    }
    table->sync(dice_showing({5, 1, 2, 0, 4}), {}, {0, 3});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(table->motion(i).rolling > 0, i == 0 || i == 3) << i;
    t.advance(0.3f);
    EXPECT_GT(table->motion(0).rolling, 0);
    EXPECT_LT(table->motion(0).rolling, 1);
    settle_dice();
    EXPECT_LT(glm::distance(table->motion(0).cur * dice::NORMALS[5], glm::vec3(0, 1, 0)), 1e-3f);
}

TEST_F(Table, AFaceChangeWithoutARollTurnsSmoothlyAndRestartsTheSplitCycle) {
    auto d = dice_showing({2});
    d[0].split[2] = "load";
    d[0].split[4] = "shave";
    table->sync(d);
    t.advance(3.0f);
    d[0].fi = 4;
    d[0].v = 5;
    table->sync(d);
    EXPECT_EQ(table->motion(0).rolling, 0);  // no tumble
    t.advance(0.05f);
    // Part way: neither the old face nor the new one is up yet.
    const glm::vec3 up = table->motion(0).cur * dice::NORMALS[4];
    EXPECT_GT(glm::distance(up, glm::vec3(0, 1, 0)), 0.05f);
    EXPECT_LT(glm::distance(up, glm::vec3(0, 1, 0)), 1.4f);
    // The new face shows its own number, and its other number 0.8 s after the change.
    t.advance(0.7f);
    EXPECT_EQ(table->pose(0).split.blend, 0);
    t.advance(0.25f);
    EXPECT_NEAR(table->pose(0).split.blend, 0.5f, 0.1f);
    EXPECT_LT(glm::distance(table->motion(0).cur * dice::NORMALS[4], glm::vec3(0, 1, 0)), 1e-3f);
}

// Still dice ask for no frames, so the screen can rest; whatever moves a die wakes the table.
TEST_F(Table, StillDiceLetTheScreenRest) {
    // The tumbles and their dust are over well within two seconds.
    const auto rest = [&] { t.advance(2.0f); };
    t.advance(0.1f);
    EXPECT_FALSE(table->processing());  // no dice yet
    table->sync(dice_showing({0, 1, 2, 3, 4}));
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Moving);
    rest();
    EXPECT_FALSE(table->processing());
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Still);
    float rested_at = table->time();
    t.advance(1.0f);
    EXPECT_EQ(table->time(), rested_at);  // the wobble holds still too

    struct Wake {
        const char* what;
        std::function<void()> act;
    };
    auto d = dice_showing({0, 1, 2, 3, 4});
    const std::vector<Wake> wakes = {
        {"a roll", [&] { table->sync(d, {}, {2}); }},
        {"a hold", [&] { d[1].held = true, table->sync(d); }},
        {"a pop", [&] { table->proxies()[3]->pop(); }},
        {"a new size",
         [&] {
             table->set_place({0, 300}, {200, 260});
         }},
    };
    for (const Wake& w : wakes) {
        const float x = die_center(0).x;
        w.act();
        t.advance(0.05f);
        EXPECT_GT(table->time(), rested_at) << w.what;
        rest();
        EXPECT_FALSE(table->processing()) << w.what;
        rested_at = table->time();
        if (w.what == std::string_view("a new size")) {
            EXPECT_NE(die_center(0).x, x);  // the dice are laid out for it
        }
    }
    // A split face cycles and a trick's aim pulses for as long as they show, at the ambient rate.
    d[2].split[2] = "load";
    table->sync(d);
    rest();
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Ambient);
    d[2].split[2] = "";
    table->sync(d, {}, {}, {{4, 5}});
    rest();
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Ambient);
    table->sync(d);
    rest();
    EXPECT_EQ(t.ui().motion(), ui::Ui::Motion::Still);
}

TEST_F(Table, ATapSendsDiePressedALongPressOnlyDieInfoASlideNothing) {
    table->sync(dice_showing({0, 1, 2, 3, 4}));
    settle_dice();
    t.tap(table->proxies()[2]);
    EXPECT_EQ(pressed, std::vector<int>{2});

    t.long_press(table->proxies()[1], dice::HOLD_TIME + 0.1f);
    EXPECT_EQ(info, std::vector<int>{1});
    EXPECT_EQ(pressed, std::vector<int>{2});  // the release after a long press does nothing

    const glm::vec2 c = die_center(3);
    t.press_at(c);
    t.move_to(c + glm::vec2(13, 0));
    t.advance(dice::HOLD_TIME + 0.1f);
    t.release_at(c + glm::vec2(13, 0));
    EXPECT_EQ(pressed, std::vector<int>{2});
    EXPECT_EQ(info, std::vector<int>{1});

    // A small wander is still a tap.
    t.press_at(c);
    t.move_to(c + glm::vec2(10, 0));
    t.release_at(c + glm::vec2(10, 0));
    EXPECT_EQ(pressed, (std::vector<int>{2, 3}));
}

TEST_F(Table, APressBesideTheDiceIsLeftToTheTablesParents) {
    bool parent_saw = false;
    struct Catcher : ui::Control {
        bool* saw;
        explicit Catcher(bool* s) : saw(s) {}
        bool gui_input(const ui::PointerEvent& e) override {
            if (e.kind == ui::PointerKind::Down) *saw = true;
            return true;
        }
    };
    auto* holder = t.ui().root()->add<Catcher>(&parent_saw);
    holder->set_place({0, 0}, {390, 844});
    auto* inner = holder->add<dice::DiceTable>();
    inner->set_place({0, 600}, {390, 200});
    inner->die_pressed = [this](int i) { pressed.push_back(i); };
    inner->sync(dice_showing({0, 1}));
    t.advance(1.0f);
    t.tap_at({5, 605});
    EXPECT_TRUE(parent_saw);
    EXPECT_TRUE(pressed.empty());
    parent_saw = false;
    t.tap(inner->proxies()[0]);
    EXPECT_FALSE(parent_saw);
    EXPECT_EQ(pressed, std::vector<int>{0});
}

TEST_F(Table, AScrollDragThatStartsOnADieSendsNothing) {
    auto* page = t.ui().root()->add<ui::ScrollContainer>();
    page->set_place({0, 0}, {390, 300});
    auto* column = page->add<ui::VBox>(0);
    auto* inner = column->add<dice::DiceTable>();
    inner->set_custom_min_size({390, 200});
    column->add<ui::Spacer>(ui::FILL, ui::FILL, 1, glm::vec2(0, 900));
    inner->die_pressed = [this](int i) { pressed.push_back(i); };
    inner->die_info = [this](int i) { info.push_back(i); };
    inner->sync(dice_showing({0, 1, 2}));
    t.advance(1.0f);
    t.drag(inner->proxies()[1], {0, -11}, 4);  // under the 12 px of a tap, past the scroll's start
    t.advance(dice::HOLD_TIME + 0.1f);
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(info.empty());
    EXPECT_NE(page->scroll_v(), 0);
}

TEST_F(Table, HeldDeadAndAimedDiceShowTheirState) {
    auto d = dice_showing({0, 1, 2});
    d[1].held = true;
    table->sync(d, {false, false, true}, {}, {{0, 5}});
    t.advance(2.0f);
    const auto aimed = table->pose(0), held = table->pose(1), dead = table->pose(2);
    EXPECT_EQ(aimed.rim, dice::PREVIEW_RIM);
    EXPECT_FLOAT_EQ(aimed.rim_scale, 1.1f);
    EXPECT_EQ(held.rim, gfx::WHITE);
    EXPECT_FLOAT_EQ(held.rim_scale, 1.1f);
    EXPECT_NEAR(held.position.y - dead.position.y, dice::HELD_LIFT, 1e-4f);
    EXPECT_EQ(dead.rim, art::PAL::ink);
    EXPECT_EQ(dead.shade, gfx::Color(0.45f, 0.45f, 0.45f, 1));
    EXPECT_EQ(held.shade, gfx::WHITE);
    // The aimed die turns toward the face the trick would give it, and back when it is not.
    EXPECT_LT(glm::distance(table->motion(0).cur * dice::NORMALS[5], glm::vec3(0, 1, 0)), 1e-3f);
    table->sync(d, {false, false, true});
    t.advance(1.0f);
    EXPECT_LT(glm::distance(table->motion(0).cur * dice::NORMALS[0], glm::vec3(0, 1, 0)), 1e-3f);
    // Its top point sits above its square.
    const auto* proxy = table->proxies()[1];
    EXPECT_LT(proxy->top_local.y, proxy->rect().pos.y + proxy->rect().size.y / 2);
}

TEST_F(Table, HeldDiceWearTheirBadge) {
    auto d = dice_showing({0, 1});
    d[1].held = true;
    table->sync(d);
    settle_dice();
    gfx::DrawList list;
    t.ui().draw(list);
    std::vector<gfx::cmd::Text> texts;
    for (const auto& c : list.commands())
        if (const auto* text = std::get_if<gfx::cmd::Text>(&c)) texts.push_back(*text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "HELD");
    EXPECT_EQ(texts[0].size, 10);
    EXPECT_EQ(texts[0].style.color, art::PAL::gold);
    const glm::vec2 top = table->proxies()[1]->top();
    EXPECT_EQ(texts[0].baseline, top + glm::vec2(-12, -9 + 4));
}

TEST_F(Table, PopSquashesAndLiftsThenSettles) {
    table->sync(dice_showing({0, 1}));
    settle_dice();
    const float rest_y = table->pose(1).position.y;
    table->proxies()[1]->pop();
    table->pop(7);  // beyond the dice: nothing
    t.advance(0.08f);
    EXPECT_GT(table->motion(1).pop, 0.9f);
    EXPECT_GT(table->pose(1).position.y, rest_y + 0.2f);
    EXPECT_LT(table->pose(1).scale.y, 0.9f);
    t.advance(0.2f);
    EXPECT_EQ(table->motion(1).pop, 0);
}

TEST_F(Table, ATumbleEndsInAPuffOfDust) {
    auto puffs = [&] {
        int n = 0;
        for (const auto& c : table->children()[0]->children())
            n += dynamic_cast<ui::Particles*>(c.get()) != nullptr;
        return n;
    };
    table->sync(dice_showing({0, 1}));
    t.advance(0.4f);
    EXPECT_EQ(puffs(), 0);
    t.advance(0.35f);
    EXPECT_EQ(puffs(), 2);  // one under each die, once its tumble ended
    // On the felt at the die's front foot, below its square.
    for (const auto& c : table->children()[0]->children())
        if (dynamic_cast<ui::Particles*>(c.get())) {
            const auto* proxy = table->proxies()[c->position().x < table->proxies()[1]->position().x ? 0 : 1];
            EXPECT_GT(c->position().y, proxy->rect().end().y);
        }
    t.advance(0.9f);
    EXPECT_EQ(puffs(), 0);
    // A table off screen raises no dust.
    table->sync(dice_showing({0, 1}), {}, {0});
    table->set_visible(false);
    t.advance(1.0f);
    EXPECT_EQ(puffs(), 0);
}

TEST_F(Table, BadDiceDrawSomethingSane) {
    auto d = dice_showing({0, 1, 2, 3, 4, 5});
    d[0].faces = {0, -3, 9, 99, 4, 5};
    d[0].fi = 7;
    d[1].mods[1] = "sparkly";
    d[2].split[2] = "zigzag";
    for (int i = 0; i < 14; ++i) d.push_back(die_showing(i % 6));
    table->sync(d, std::vector<bool>(30, true), {-1, 40, 3}, {{-2, 3}, {50, 1}, {1, 12}});
    settle_dice();
    EXPECT_EQ(table->die_count(), dice::MAX_SHOWN);
    EXPECT_EQ(table->layout().rows, 2);
    EXPECT_EQ(table->layout().per_row, 6);
    const auto& scene = table->build_scene();
    EXPECT_EQ(scene.draws.size(), static_cast<std::size_t>(dice::MAX_SHOWN) * 8);
    for (const auto& draw : scene.draws) EXPECT_TRUE(draw.texture || !draw.lit);
    // The die with an out-of-range face up rests on its first face.
    EXPECT_LT(glm::distance(table->motion(0).cur * dice::NORMALS[0], glm::vec3(0, 1, 0)), 1e-3f);
}

TEST_F(Table, ATableWithoutSizeDrawsNothing) {
    table->set_place({0, 300}, {0, 0});
    t.settle();
    table->sync(dice_showing({0, 1, 2}));
    t.advance(0.5f);
    gfx::DrawList list;
    t.ui().draw(list);
    for (const auto& c : list.commands()) EXPECT_FALSE(std::holds_alternative<gfx::cmd::Scene>(c));
}

}  // namespace
