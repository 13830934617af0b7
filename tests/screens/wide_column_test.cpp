// On a window wider than a phone the dice and the pack's cards grow with the column; on a phone
// they keep their size, and a tall phone's spare height goes to the Night overview's blocks. The
// pages still fit their window.
#include "play_fixture.hpp"
#include "screens/pack/pack_screen.hpp"

namespace {

struct Window {
    glm::vec2 size;
    // Of a die and a card, against a phone's (a short phone's dice are smaller still).
    float least_growth, most_growth;
};

class WideColumnTest : public PlayTest, public ::testing::WithParamInterface<Window> {
  protected:
    WideColumnTest() : PlayTest(GetParam().size) {}
    void expect_fits(const char* what) {
        ui::Control* page = game->screen_area()->children().front().get();
        EXPECT_LE(page->min_size().y, game->column().size.y + 0.5f) << what;
        for (const auto& w : game->layout_checks().warnings()) ADD_FAILURE() << what << ": " << w;
    }
    void expect_growth(float growth, const char* what) {
        EXPECT_GE(growth, GetParam().least_growth - 1e-3f) << what;
        EXPECT_LE(growth, GetParam().most_growth + 1e-3f) << what;
    }
};

TEST_P(WideColumnTest, TheDiceGrowWithTheColumn) {
    show_play([](tumbra::Run& r) { r.s.tricks = {"up"}; });
    auto* table = dynamic_cast<dice::DiceTable*>(game->marked("dice"));
    ASSERT_NE(table, nullptr);
    driver->advance(0.1f);
    expect_growth(table->layout().unit / dice::UNIT_PX, "a die");
    expect_fits("the play screen");
}

TEST_P(WideColumnTest, ThePacksCardsGrowWithTheColumn) {
    show_play([](tumbra::Run& r) {
        r.s.phase = tumbra::Phase::Shop;
        r.s.pack = {{"face", "", "mult"}, {"face", "", "load"}, {"die", "", ""}};
    });
    game->screen_as<screens::PackScreen>(screens::ScreenId::Pack).choices.pack_sealed = false;
    game->refresh();
    driver->advance(0.5f);
    auto* card = game->marked("ticket:0");
    ASSERT_NE(card, nullptr);
    expect_growth(std::max(1.0f, card->size().y / 168.0f), "a card");
    EXPECT_NEAR(card->size().x / card->size().y, 104.0f / 168.0f, 0.005f);
    const gfx::Rect c = game->column(), last = game->marked("ticket:2")->global_rect();
    EXPECT_LE(last.pos.x + last.size.x, c.pos.x + c.size.x);
    expect_fits("the torn pack");
}

INSTANTIATE_TEST_SUITE_P(Windows, WideColumnTest,
                         ::testing::Values(Window{{390, 844}, 0, 1}, Window{{360, 640}, 0, 1},
                                           Window{{768, 1024}, 1.3f, 2.0f}, Window{{1280, 800}, 1.2f, 1.6f}),
                         [](const ::testing::TestParamInfo<Window>& p) {
                             return std::to_string(static_cast<int>(p.param.size.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.size.y));
                         });

// The spare height of a tall phone goes to the Night's blocks: a taller PLAY and charm strip than
// on a short phone, where the page is as it was.
struct NightCase {
    glm::vec2 size;
    float play, strip;  // their heights
};

class NightRoomTest : public PlayTest, public ::testing::WithParamInterface<NightCase> {
  protected:
    NightRoomTest() : PlayTest(GetParam().size) {}
};

TEST_P(NightRoomTest, ATallPhoneGivesItsSpareHeightToTheBlocks) {
    show_play([](tumbra::Run& r) { r.s.phase = tumbra::Phase::Select; });
    EXPECT_NEAR(game->marked("play")->size().y, GetParam().play, 8);
    EXPECT_NEAR(named("charm_strip")->size().y, GetParam().strip, 12);
    ui::Control* page = game->screen_area()->children().front().get();
    EXPECT_LE(page->min_size().y, GetParam().size.y);
}

INSTANTIATE_TEST_SUITE_P(Phones, NightRoomTest,
                         ::testing::Values(NightCase{{390, 844}, 44 + 20, 70 + 36},
                                           NightCase{{360, 640}, 44, 70}),
                         [](const ::testing::TestParamInfo<NightCase>& p) {
                             return std::to_string(static_cast<int>(p.param.size.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.size.y));
                         });

}  // namespace
