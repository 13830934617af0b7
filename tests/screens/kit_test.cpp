// The widget kit: outlines of large light text, button kinds, scroll shades, fitted titles and
// the finishing overlay.
#include "screen_fixture.hpp"
#include "screens/kit/scroll_shades.hpp"
#include "session/set_up.hpp"
#include "ui/button.hpp"

namespace {

using KitTest = ScreenTest;

// The outline takes both a large size and a light colour: T_X in TEXT gets 4, while T_X in INK and
// TEXT at the smaller T_B both get 0.
TEST_F(KitTest, LightTextAtHeadingSizeGetsAnOutline) {
    auto* page = game->kit()._page();
    struct Case {
        float size;
        screens::Color color;
        int outline;
    };
    for (const auto& c : {Case{screens::T_H, screens::GOLD, 3}, Case{screens::T_X, screens::TEXT, 4},
                          Case{screens::T_B, screens::TEXT, 0}, Case{screens::T_X, screens::INK, 0},
                          Case{screens::T_H, screens::INK_DIM, 0}}) {
        auto* l = game->kit()._label(page, "x", c.size, c.color);
        EXPECT_EQ(l->outline, c.outline) << c.size;
        // The shadow comes and goes with the outline. Comparing the two as yes or no catches
        // either one appearing alone.
        EXPECT_EQ(l->shadow_color.a > 0, c.outline > 0) << c.size;
    }
}

TEST_F(KitTest, ButtonKindsAndThePressedLip) {
    const auto normal = screens::_btn_box("gold");
    const auto pressed = screens::_btn_box("gold", "pressed");
    EXPECT_EQ(normal.fill, screens::hex(0xefbd55));
    EXPECT_EQ(normal.border, screens::hex(0x9c6a1c));
    EXPECT_FLOAT_EQ(normal.border_width.w, 4);
    // The border's w drops from 4 to 1, and those 4 - 1 = 3 pixels are what the content's y gains,
    // so the two numbers have to change together.
    EXPECT_FLOAT_EQ(pressed.border_width.w, 1);
    // The face sinks three pixels onto its lip.
    EXPECT_FLOAT_EQ(pressed.content.y - normal.content.y, 3);
    // An unknown kind falls back to "dark" instead of failing.
    EXPECT_EQ(screens::BTN("nonsense").kind, "dark");

    int taps = 0;
    auto* b = game->kit()._button(game->kit()._page(), "GO", "green", [&] { ++taps; });
    b->set_disabled(true);
    driver->tap(b);
    EXPECT_EQ(taps, 0);
    b->set_disabled(false);
    driver->tap(b);
    EXPECT_EQ(taps, 1);
}

TEST_F(KitTest, ScrollShadesShowOnlyWhereThereIsMore) {
    game->screen_area()->remove_all_children();
    auto* content = game->kit()._scroll_page();
    game->kit()._label(content, "short");
    driver->advance(0.1f);
    auto* shades = dynamic_cast<screens::ScrollShades*>(named("scroll_shades"));
    ASSERT_NE(shades, nullptr);
    EXPECT_FALSE(shades->top());
    EXPECT_FALSE(shades->bottom());

    // Forty rows of at least 40 pixels come to 1600 or more, so the page is sure to overflow. At
    // offset 0 there is more below and nothing above.
    for (int i = 0; i < 40; ++i) game->kit()._label(content, "row")->set_custom_min_size({0, 40});
    driver->advance(0.1f);
    EXPECT_FALSE(shades->top());
    EXPECT_TRUE(shades->bottom());
    game->active_scroll->set_scroll_v(100);
    driver->advance(0.1f);
    EXPECT_TRUE(shades->top());
    EXPECT_TRUE(shades->bottom());
    // This is far past the end on purpose: such an offset has to count as the end, where nothing
    // is left below.
    game->active_scroll->set_scroll_v(100000);
    driver->advance(0.1f);
    EXPECT_FALSE(shades->bottom());
    // The footer's parent is three levels above the content, so adding or removing a wrapper in
    // _scroll_page breaks this line.
    EXPECT_EQ(game->kit().footer_parent(), content->parent()->parent()->parent());
}

TEST_F(KitTest, ScrollOffsetSurvivesARebuildButNotANewEntry) {
    game->scroll_memory["menu"] = 120;
    // A refresh with the view unchanged is a rebuild, and the offset stays. Going to the
    // collection and back below is a new entry, and the menu's offset is dropped.
    game->refresh();
    EXPECT_FLOAT_EQ(game->scroll_memory["menu"], 120);
    game->set_view(screens::View::Collection);
    game->refresh();
    game->scroll_memory["collection"] = 50;
    game->set_view(screens::View::Menu);
    game->refresh();
    EXPECT_FALSE(game->scroll_memory.contains("menu"));
}

TEST_F(KitTest, FitTitleStepsDownOnceAndTakesTheFreeWidth) {
    // The header shows the cash of the run, so there has to be a run before it is built.
    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start("standard", 1, 1);
    auto* page = game->kit()._page();
    game->kit()._header("A VERY LONG TITLE FOR A HEADER THAT CANNOT POSSIBLY FIT IN ONE ROW", page);
    driver->advance(0.1f);
    auto* title = dynamic_cast<ui::Label*>(driver->find_all_containing("A VERY LONG TITLE").front());
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->font_size(), screens::T_B);
    // The smaller font alone is not enough: the title must also not push the page's minimum width
    // past 390.
    EXPECT_LE(page->min_size().x, 390);
    EXPECT_TRUE(shows("CASH"));
}

TEST_F(KitTest, RetroOffPassesThePictureThrough) {
    auto* finishing = driver->ui().layer(screens::FINISHING_LAYER)->children().front().get();
    EXPECT_FALSE(finishing->visible());
    // The material is held by reference, so the reads after apply_retro see its new values.
    const auto& m = game->finishing_material();
    EXPECT_EQ(std::get<float>(*m.get("scanlines")), 0.0f);
    EXPECT_EQ(std::get<float>(*m.get("fringe")), 0.0f);
    meta->toggle("retro");
    game->apply_retro();
    EXPECT_TRUE(finishing->visible());
    EXPECT_FLOAT_EQ(std::get<float>(*m.get("scanlines")), 0.16f);
    EXPECT_FLOAT_EQ(std::get<float>(*m.get("fringe")), 0.0012f);
}

TEST_F(KitTest, IconsFallBackToDrawnOnes) {
    without_pictures();
    auto* page = game->kit()._page();
    EXPECT_NE(game->kit()._relic_icon(page, "echo"), nullptr);
    EXPECT_TRUE(shows("EC"));
    EXPECT_NE(game->kit()._trick_icon(page, "dust"), nullptr);
    EXPECT_TRUE(shows("ERASE"));
    EXPECT_NE(game->kit()._boss_icon(page, "ban"), nullptr);
    // With no picture to load, the three icons above still come back as drawn controls, but
    // _tex_rect and _art return null, which a caller has to check for.
    EXPECT_EQ(game->kit()._tex_rect(page, "ui/nothing_here.png"), nullptr);
    EXPECT_EQ(game->kit()._art(page, "ui/nothing_here.png", 32), nullptr);
}

}  // namespace
