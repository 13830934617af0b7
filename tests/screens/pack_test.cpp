// Pack opening: the sealed pack, tearing it (once), the cards dealt in one or two rows, picking
// a ticket, keeping it or skipping the lot.
#include "screens/pack/pack_screen.hpp"
#include "session/set_up.hpp"
#include "shop_fixture.hpp"

namespace {

class PackTest : public ShopFixture {
  protected:
    // Takes the pack by value and moves it into the state, so the shared JUMBO and FACES lists
    // stay whole for the other tests.
    void open_pack(std::vector<tumbra::Ticket> pack) {
        open_shop([&](tumbra::S& s) { s.pack = std::move(pack); });
    }
    // The second that passes covers the tearing and the dealing, so afterwards the cards can be
    // measured and tapped.
    void tear() {
        tap("TEAR IT OPEN");
        driver->advance(1.0f);
    }
    screens::PackChoices& choices() {
        return game->screen_as<screens::PackScreen>(screens::ScreenId::Pack).choices;
    }
};

// The order matters: the tests find cards by index, so "ticket:0" is the pair and "ticket:4" the
// large ticket.
const std::vector<tumbra::Ticket> JUMBO = {{"level", "pair", ""},
                                           {"encore", "twopair", ""},
                                           {"level", "n3", ""},
                                           {"jackpot", "full", ""},
                                           {"level", "large", ""}};
const std::vector<tumbra::Ticket> FACES = {{"face", "", "mult"}, {"face", "", "load"}, {"die", "", ""}};

TEST_F(PackTest, AJumboPackDealsTwoRowsOfSmallerCards) {
    open_pack(JUMBO);
    EXPECT_EQ(game->screen_name(), "pack");
    EXPECT_TRUE(shows("JUMBO PACK"));
    EXPECT_TRUE(shows("JUMBO"));
    EXPECT_TRUE(shows("5 INSIDE"));
    EXPECT_NE(game->marked("pack"), nullptr);
    EXPECT_TRUE(shows("Tap the pack to tear it open."));
    tear();
    for (int k = 0; k < 5; ++k) {
        auto* card = game->marked("ticket:" + std::to_string(k));
        ASSERT_NE(card, nullptr);
        // Smaller than the 104 × 168 that the cards of a pack of three get.
        EXPECT_EQ(card->size(), glm::vec2(94, 132)) << k;
        EXPECT_FLOAT_EQ(card->scale.x, 1.0f) << "dealt in full by now";
    }
    const float top = game->marked("ticket:0")->global_rect().pos.y;
    // Five cards are dealt as three and two: card 2 is level with card 0, and card 3 begins the
    // row below.
    EXPECT_EQ(game->marked("ticket:2")->global_rect().pos.y, top);
    EXPECT_GT(game->marked("ticket:3")->global_rect().pos.y, top + 100);
    EXPECT_TRUE(shows("EXTRA BOX"));
    EXPECT_TRUE(shows("JACKPOT"));
    EXPECT_TRUE(shows("LV 3 ×2"));
    EXPECT_TRUE(shows_containing("No. "));
}

TEST_F(PackTest, AFacePackReadsTicketsAndItsCardsNameTheFaces) {
    open_pack(FACES);
    EXPECT_TRUE(shows("FACE PACK"));
    EXPECT_TRUE(shows("TICKETS"));
    EXPECT_TRUE(shows("3 INSIDE"));
    tear();
    EXPECT_EQ(game->marked("ticket:0")->size(), glm::vec2(104, 168));
    for (const char* t : {"Red Face", "Tumbra Face", "A Sixth Die", "RARE FACE", "LEGENDARY"})
        EXPECT_TRUE(shows(t)) << t;
    tap("ticket:2");
    EXPECT_TRUE(shows("A SIXTH DIE"));
    EXPECT_TRUE(shows("Roll 6 dice instead of 5, for the rest of the run. The rarest thing in a pack."));
}

TEST_F(PackTest, KeepWaitsForAPickAndASecondTapClearsIt) {
    open_pack(JUMBO);
    tear();
    EXPECT_TRUE(disabled("KEEP THIS TICKET"));
    EXPECT_TRUE(shows("Tap a ticket to choose it, then keep it."));
    tap("ticket:0");
    EXPECT_FALSE(disabled("KEEP THIS TICKET"));
    EXPECT_TRUE(shows("Pair → Level 2"));
    // The new level's score is set against the present one: 30 × 3 at level 2, 15 × 2 at level 1.
    EXPECT_TRUE(shows("Scores 30 × 3 instead of 15 × 2, before dice and charms."));
    tap("ticket:0");
    // -1 stands for no pick, which also disables the keep button again.
    EXPECT_EQ(choices().pack_pick, -1);
    EXPECT_TRUE(disabled("KEEP THIS TICKET"));
    // The picked card lies on top of its neighbours without leaving its place in the fan.
    tap("ticket:1");
    EXPECT_TRUE(game->layout_checks().warnings().empty());
}

TEST_F(PackTest, SkipOnASealedPackDropsItAndNothingElse) {
    open_pack(JUMBO);
    // Only the pack is cleared in this copy, so the comparison with the whole state fails if
    // skipping changes anything else.
    tumbra::S expected = state();
    expected.pack.clear();
    tap("SKIP");
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(game->screen_name(), "shop");
}

TEST_F(PackTest, TapsWhileThePackTearsDoNothing) {
    open_pack(JUMBO);
    const std::string before = saved();
    driver->tap(text("TEAR IT OPEN"));
    // Just 0.05 s, so the pack is still tearing when the next two taps come.
    driver->advance(0.05f);
    driver->tap(game->marked("keep"));
    driver->tap(text("SKIP"));
    driver->advance(0.05f);
    // Neither tap may have kept or skipped anything: the save is the same as before the pack was
    // touched.
    EXPECT_EQ(saved(), before);
    driver->advance(1.0f);
    // The taps must not have stopped the tearing either, which now runs to its end.
    EXPECT_FALSE(choices().pack_sealed);
    EXPECT_TRUE(shows("KEEP THIS TICKET"));
}

TEST_F(PackTest, KeepingALevelTicketRaisesTheBoxOnce) {
    open_pack(JUMBO);
    tear();
    tap("ticket:4");
    driver->tap(text("KEEP THIS TICKET"));
    driver->advance(0.1f);
    driver->tap(text("SKIP"));  // still on screen while the card flies off
    driver->advance(1.0f);
    // The box goes up by one level to 2, and the tap on SKIP while the card was leaving neither
    // undid that nor raised it again.
    EXPECT_EQ(state().levels.at("large"), 2);
    EXPECT_TRUE(state().pack.empty());
    EXPECT_EQ(game->screen_name(), "shop");
}

// Held, the sealed pack says what it holds and each card what its ticket does; neither is a tap.
TEST_F(PackTest, ALongPressExplainsThePackAndEachTicketWithoutTakingThem) {
    struct Case {
        const char* target;
        const char* title;
        const char* text;
    };
    // The order counts, because one pack serves all the cases: the sealed pack must come first,
    // since the tickets can be held only once it is torn.
    const Case cases[] = {
        {"pack", "FACE PACK", "Open it and keep 1 of 3 random face upgrades."},
        {"ticket:2", "A SIXTH DIE",
         "Roll 6 dice instead of 5, for the rest of the run. The rarest thing in a pack."},
        {"ticket:0", "Red Face", "Keep it and choose the face it goes on."},
    };
    open_pack(FACES);
    for (const auto& c : cases) {
        if (std::string_view(c.target) != "pack" && choices().pack_sealed) tear();
        auto* held = game->marked(c.target);
        ASSERT_NE(held, nullptr) << c.target;
        driver->press(held);
        driver->advance(0.6f);
        ASSERT_NE(named("info"), nullptr) << c.target;
        EXPECT_TRUE(shows(c.title)) << c.target;
        EXPECT_TRUE(shows_containing(c.text)) << c.target;
        // Released over the held control itself, where an ordinary tap would end too, so only the
        // length of the press tells them apart.
        driver->release_at(driver->center_of(held));
        driver->advance(0.1f);
        EXPECT_EQ(choices().pack_pick, -1) << c.target << ": the release picked it";
        // The pack must still be sealed after its own case, and open in the cases that follow.
        EXPECT_EQ(choices().pack_sealed, std::string_view(c.target) == "pack") << c.target;
    }
}

TEST_F(PackTest, ANewPackStartsSealed) {
    open_pack(JUMBO);
    tear();
    tap("SKIP");
    // The first pack was torn, so the screen last knew an open one. A new pack arriving has to
    // seal it again.
    session::SetUp::run(game->session()).s.pack = FACES;
    game->refresh();
    driver->advance(0.3f);
    EXPECT_TRUE(choices().pack_sealed);
    EXPECT_TRUE(shows("TEAR IT OPEN"));
}

}  // namespace
