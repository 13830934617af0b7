// Face application: aiming the waiting face at one face of one die, the reasons a face can't take
// it, applying it, and stepping back, in the shop and in the Back Alley.
#include "screens/pack/apply_screen.hpp"
#include "shop_fixture.hpp"

namespace {

// A waiting face is put into the run before the shop opens, and that is enough to bring up the
// face application. Dice and faces are addressed from zero here, while the screen counts from one:
// tap_face(2, 3) is shown as "Die 3 · the 4".
class ApplyTest : public ShopFixture {
  protected:
    using ShopFixture::ShopFixture;
    // The change runs after the waiting face is set, so it sees that face and may override it. An
    // empty change has to be skipped, since calling an empty std::function throws.
    void wait_with(const std::string& pending, const std::function<void(tumbra::S&)>& change = {}) {
        open_shop([&](tumbra::S& s) {
            s.pending = pending;
            if (change) change(s);
        });
    }
    void tap_face(int die, int f) { tap_target("face:" + std::to_string(die) + ":" + std::to_string(f)); }
    const std::string& why() {
        return game->screen_as<screens::ApplyScreen>(screens::ScreenId::Apply).choices.apply_why;
    }
};

// One face that must be turned down: the state is prepared by change (empty for a fresh set), then
// die and face are tapped, both from zero. The reason is compared as the whole shown text.
struct Refusal {
    const char* what;
    const char* pending;
    std::function<void(tumbra::S&)> change;
    int die, face;
    const char* reason;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one the fixture already has.
class Refusals : public ApplyTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, TheFaceSaysWhyAndNothingChanges) {
    const Refusal& r = GetParam();
    wait_with(r.pending, r.change);
    // Taken after the setup, so the comparison covers only what the two taps do.
    const std::string before = saved();
    tap_face(r.die, r.face);
    EXPECT_TRUE(shows("Can't go there")) << r.what;
    EXPECT_TRUE(shows(r.reason)) << r.what;
    EXPECT_TRUE(disabled("APPLY TO THIS FACE")) << r.what;
    // Tapped although disabled, to prove that the button is inert and doesn't just look it.
    tap("APPLY TO THIS FACE");
    EXPECT_EQ(saved(), before) << r.what;
    EXPECT_FLOAT_EQ(game->marked("face:" + std::to_string(r.die) + ":" + std::to_string(r.face))->modulate.a,
                    0.3f);
}

// Brings the set to its limit of three split faces, all on the first die, so the other dice meet
// the limit without being split themselves.
void three_splits(tumbra::S& s) {
    s.dice[0].split = {"load", "load", "load", "", "", ""};
}
void wild_on_two(tumbra::S& s) {
    s.dice[0].mods[1] = "wild";
}
// The two Wild Faces sit on different dice, so a third die has none of its own and only the limit
// for the whole set can refuse it.
void two_wilds(tumbra::S& s) {
    s.dice[0].mods[1] = "wild";
    s.dice[1].mods[4] = "wild";
}

// Each setup should trip just the rule it names. The split on a split, for instance, has one split
// in the set, well below three, so the limit can't be the reason given.
const Refusal REFUSALS[] = {
    {"a Tumbra Face on a 6", "load", {}, 2, 5, "Tumbra Face wouldn't change a 6."},
    {"a Shaved Face on a 1", "shave", {}, 3, 0, "Shaved Face wouldn't change a 1."},
    {"a fourth split face", "bridge", three_splits, 1, 2,
     "Your set already has 3 split faces, the most it can hold."},
    {"a split on a split", "shave", [](tumbra::S& s) { s.dice[4].split[3] = "load"; }, 4, 3,
     "That face is already split."},
    {"a second Wild Face on a die", "wild", wild_on_two, 0, 4, "A die can only have one Wild Face."},
    {"a third Wild Face in the set", "wild", two_wilds, 2, 3,
     "Your set already has 2 Wild Faces, the most it can hold."},
};
// The cases are named by index, 0 to 5, which is why the checks print r.what as well.
INSTANTIATE_TEST_SUITE_P(Apply, Refusals, ::testing::ValuesIn(REFUSALS));

// Both limits are already reached, but the new Wild Face takes the place of the old one: two less
// one plus one is still two.
TEST_F(ApplyTest, AWildFaceGoesAgainOnTheFaceThatIsWild) {
    wait_with("wild", two_wilds);
    tap_face(0, 1);
    EXPECT_FALSE(disabled("APPLY TO THIS FACE"));
    EXPECT_TRUE(shows("Die 1 · the 2:  Wild Face → Wild Face"));
    EXPECT_TRUE(shows("Replaces the Wild Face"));
}

TEST_F(ApplyTest, APreviewThenApplyingPutsTheFaceOn) {
    wait_with("mult", [](tumbra::S& s) { s.dice[2].mods[3] = "glass"; });
    EXPECT_TRUE(shows("APPLY RED FACE"));
    EXPECT_TRUE(shows("Tap a face to preview it"));
    EXPECT_TRUE(disabled("APPLY TO THIS FACE"));
    tap_face(2, 3);
    EXPECT_TRUE(shows("Die 3 · the 4:  Glass Face → Red Face"));
    EXPECT_TRUE(shows("Replaces the Glass Face"));
    tap("APPLY TO THIS FACE");
    // Sent straight through the driver right after applying, with no time advanced here, so that
    // it lands while the face still pops.
    driver->tap(text("BACK TO SHOP"));  // while the face pops, nothing else happens
    driver->advance(0.8f);
    EXPECT_EQ(state().dice[2].mods[3], "mult");
    EXPECT_TRUE(state().pending.empty());
    EXPECT_EQ(game->screen_name(), "shop");
}

// Splits and enhancements are kept in separate lists, so "load" lands in split[2] and leaves the
// glass in mods[2]. An enhancement such as "mult" would have replaced it.
TEST_F(ApplyTest, ASplitFaceKeepsItsUpgradeAndSaysSo) {
    wait_with("load", [](tumbra::S& s) { s.dice[0].mods[2] = "glass"; });
    tap_face(0, 2);
    EXPECT_TRUE(shows("Die 1 · a 3 that also counts as 6"));
    EXPECT_TRUE(shows("Keeps its enhancement. The game uses whichever number scores more."));
    tap("APPLY TO THIS FACE");
    driver->advance(0.8f);
    EXPECT_EQ(state().dice[0].split[2], "load");
    EXPECT_EQ(state().dice[0].mods[2], "glass");
}

TEST_F(ApplyTest, BackToShopKeepsAFaceThatCanStillGoOn) {
    wait_with("chips");
    tap("BACK TO SHOP");
    EXPECT_EQ(game->screen_name(), "shop");
    EXPECT_EQ(state().pending, "chips");
    EXPECT_TRUE(shows("You still need to apply your Blue Face."));
    tap("Apply");
    EXPECT_EQ(game->screen_name(), "apply");
}

// A Shaved Face is a split too, so with three in the set every face refuses it. The reason is
// there before any face is tapped, and leaving clears the waiting face, so it can't hold up NEXT
// POINT.
TEST_F(ApplyTest, WhenNothingCanTakeItBackToShopDropsIt) {
    wait_with("shave", three_splits);
    EXPECT_EQ(why(), "Nothing in your set can take this. Leave and it's dropped.");
    EXPECT_TRUE(shows("Nothing in your set can take this. Leave and it's dropped."));
    tap("BACK TO SHOP");
    EXPECT_TRUE(state().pending.empty());
    EXPECT_EQ(game->screen_name(), "shop");
    EXPECT_FALSE(shows_containing("You still need to apply"));
    EXPECT_FALSE(disabled("NEXT POINT"));
}

class AlleyApplyTest : public ApplyTest {
  protected:
    // The shop helper is reused, but the change moves the run to the Back Alley before the screen
    // is checked. Point 2 is the last of the Night, so leaving leads to the next Night.
    void SetUp() override {
        ApplyTest::SetUp();
        wait_with("load", [](tumbra::S& s) {
            s.phase = Phase::Alley;
            s.blind = 2;
            s.alley = tumbra::AlleyVisit{"doctor"};
        });
    }
};

TEST_F(AlleyApplyTest, WalkingAwayDropsTheFreeFaceAndLeavesTheAlley) {
    EXPECT_EQ(game->screen_name(), "apply");
    const auto night = state().ante;
    tap("WALK AWAY");
    EXPECT_TRUE(state().pending.empty());
    EXPECT_EQ(state().phase, Phase::Select);
    EXPECT_EQ(state().ante, night + 1);
    EXPECT_EQ(game->screen_name(), "select");
}

// No WALK AWAY is tapped: putting the face on ends the visit by itself. apply_hidden must be off
// afterwards, or it would carry over to a later face.
TEST_F(AlleyApplyTest, ApplyingTheFreeFaceAlsoLeavesTheAlley) {
    tap_face(1, 0);
    tap("APPLY TO THIS FACE");
    driver->advance(0.8f);
    EXPECT_EQ(state().dice[1].split[0], "load");
    EXPECT_EQ(state().phase, Phase::Select);
    EXPECT_EQ(game->screen_name(), "select");
    EXPECT_FALSE(game->apply_hidden);
}

// Six dice on a short phone: every face and both buttons stay on the screen.
class ShortApplyTest : public ApplyTest {
  protected:
    ShortApplyTest() : ApplyTest({360, 640}) {}
};

TEST_F(ShortApplyTest, SixDiceFitAShortScreen) {
    // The added die is the sixth, at index 5. Its last face and the apply button are the ones
    // measured against the bottom edge at 640.
    wait_with("mult", [](tumbra::S& s) { s.dice.push_back(tumbra::Run::new_die()); });
    tap_face(5, 5);
    for (const char* t : {"face:5:5", "apply_btn"}) {
        const gfx::Rect r = game->marked(t)->global_rect();
        EXPECT_LE(r.pos.y + r.size.y, 640.0f) << t;
    }
    EXPECT_FLOAT_EQ(game->marked("face:0:0")->size().x, 36.0f);
}

}  // namespace
