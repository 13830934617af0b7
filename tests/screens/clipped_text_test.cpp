// No text of the title menu is cut by its box, on the smallest phone and up to a laptop's window.
#include "screen_fixture.hpp"
#include "ui/text_fit.hpp"

namespace {

class ClippedTextTest : public ScreenTest, public ::testing::WithParamInterface<glm::vec2> {
  public:
    ClippedTextTest() : ScreenTest(GetParam()) {}
};

TEST_P(ClippedTextTest, TheTitleMenuShowsEveryTextWhole) {
    driver->advance(1.0f);
    for (const auto& cut : ui::clipped_texts(game->screen_area())) {
        const auto r = cut.control->global_rect();
        ADD_FAILURE() << "'" << cut.text << "' needs " << cut.need.x << "x" << cut.need.y << ", shown "
                      << cut.room.x << "x" << cut.room.y << " in " << r.pos.x << "," << r.pos.y << " "
                      << r.size.x << "x" << r.size.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ClippedTextTest,
                         ::testing::Values(glm::vec2{390, 844}, glm::vec2{360, 640}, glm::vec2{768, 1024},
                                           glm::vec2{1280, 800}));

}  // namespace
