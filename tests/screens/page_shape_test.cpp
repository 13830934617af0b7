// Pages on tall and wide windows: reading and figures stand in a column no wider than a page
// of reading, centred, and the settings card holds its own height in the middle of a tall window.
#include "screen_fixture.hpp"
#include "screens/kit/kit_style.hpp"
#include "session/set_up.hpp"
#include "ui/scroll_container.hpp"

namespace {

struct Window {
    const char* name;
    glm::vec2 size;
};

class PageShapeTest : public ScreenTest, public ::testing::WithParamInterface<Window> {
  protected:
    PageShapeTest() : ScreenTest(GetParam().size) {}
    // The run end of a lost run, as its screen shows it.
    void lose_a_run() {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42);
        session::SetUp::run(game->session()).s.phase = Phase::Over;
        game->set_view(screens::View::Game);
        game->refresh();
        driver->advance(0.3f);
    }
};

TEST_P(PageShapeTest, PagesStandInACentredReadingColumn) {
    const gfx::Rect column = game->column();
    const float width = std::min(column.size.x - 2 * screens::M, screens::READING_WIDTH);
    struct Page {
        const char* name;
        std::function<void()> open;
        const char* control;  // the page, or (for the settings) what its card holds
    };
    const std::vector<Page> pages{
        {"settings", [&] { game->go(screens::View::Settings); }, "settings"},
        {"how-to", [&] { game->go(screens::View::Howto); }, "howto"},
        {"run end", [&] { lose_a_run(); }, "end"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        page.open();
        driver->advance(0.3f);
        ui::Control* c = named(page.control);
        ASSERT_NE(c, nullptr);
        if (std::string(page.control) == "settings") c = c->parent();
        gfx::Rect r = c->global_rect();
        EXPECT_LE(r.size.x, width + 0.5f);
        EXPECT_NEAR(r.pos.x + r.size.x / 2, column.pos.x + column.size.x / 2, 1.0f);
        EXPECT_GE(r.pos.y, 0.0f);
        // The settings card runs on below a window it does not fit, on a page that scrolls.
        if (game->active_scroll && std::string(page.control) == "settings")
            r.size.y = std::min(r.size.y, game->active_scroll->global_rect().end().y - r.pos.y);
        EXPECT_LE(r.end().y, column.size.y);
    }
}

TEST_P(PageShapeTest, TheSettingsCardHoldsItsHeightInTheMiddle) {
    game->go(screens::View::Settings);
    driver->advance(0.3f);
    const gfx::Rect card = named("settings")->parent()->global_rect();
    const float window = GetParam().size.y;
    // Nothing stretches it: its height is what it holds, not the window's.
    EXPECT_NEAR(card.size.y, named("settings")->parent()->min_size().y, 1.0f);
    ASSERT_NE(game->active_scroll, nullptr);
    const gfx::Rect view = game->active_scroll->global_rect();
    if (card.size.y <= view.size.y) {
        EXPECT_NEAR(card.pos.y + card.size.y / 2, window / 2, 1.0f);
        EXPECT_EQ(game->active_scroll->scroll_room().y, 0.0f);
    } else {
        // Taller than the window: it starts at the top of the page, and the page scrolls to its foot.
        EXPECT_NEAR(card.pos.y, view.pos.y, 1.0f);
        EXPECT_NEAR(game->active_scroll->scroll_room().y, card.size.y - view.size.y, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PageShapeTest,
                         ::testing::Values(Window{"short_phone", {360, 640}},
                                           Window{"tall_phone", {390, 844}}, Window{"tablet", {633, 844}},
                                           Window{"tall_tablet", {1024, 1366}}),
                         [](const ::testing::TestParamInfo<Window>& p) { return std::string(p.param.name); });

}  // namespace
