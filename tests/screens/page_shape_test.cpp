// Pages on tall and wide windows: reading and figures stand in a column no wider than a page
// of reading, centred, and the settings card holds its own height in the middle of a tall window.
#include "screen_fixture.hpp"
#include "screens/kit/kit_style.hpp"
#include "session/set_up.hpp"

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
        const gfx::Rect r = c->global_rect();
        EXPECT_LE(r.size.x, width + 0.5f);
        EXPECT_NEAR(r.pos.x + r.size.x / 2, column.pos.x + column.size.x / 2, 1.0f);
        EXPECT_GE(r.pos.y, 0.0f);
        EXPECT_LE(r.end().y, column.size.y);
    }
}

TEST_P(PageShapeTest, TheSettingsCardHoldsItsHeightInTheMiddle) {
    game->go(screens::View::Settings);
    driver->advance(0.3f);
    const gfx::Rect card = named("settings")->parent()->global_rect();
    const float window = GetParam().size.y;
    EXPECT_NEAR(card.pos.y + card.size.y / 2, window / 2, 1.0f);
    // Nothing stretches it: its height is what it holds, not the window's.
    EXPECT_NEAR(card.size.y, named("settings")->parent()->min_size().y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, PageShapeTest,
                         ::testing::Values(Window{"short_phone", {360, 640}},
                                           Window{"tall_phone", {390, 844}}, Window{"tablet", {633, 844}}),
                         [](const ::testing::TestParamInfo<Window>& p) { return std::string(p.param.name); });

}  // namespace
