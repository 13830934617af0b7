// The session: the one way anything changes the run or the profile. Busy, it takes nothing; it
// writes the run only when the run changed.
#include <utility>
#include <variant>

#include "session_fixture.hpp"

namespace {

// One action of every kind, as the screens send them.
template <std::size_t... I>
std::vector<session::Action> every_kind(std::index_sequence<I...>) {
    return {session::Action{std::in_place_index<I>}...};
}

TEST_F(SessionTest, WhileBusyEveryKindOfActionIsRefusedAndNothingChanges) {
    play(7, 12);
    ASSERT_TRUE(game.save_run());
    const std::map<std::string, std::string, std::less<>> files = storage.files;
    const std::string before = game.run()->save_text();
    game.set_busy(true);
    const auto actions = every_kind(std::make_index_sequence<std::variant_size_v<session::Action>>());
    ASSERT_EQ(actions.size(), std::variant_size_v<session::Action>);
    for (const auto& action : actions) {
        SCOPED_TRACE(std::string(session::name(action)));
        EXPECT_FALSE(game.act(action).done);
        ASSERT_NE(game.run(), nullptr);
        EXPECT_EQ(game.run()->save_text(), before);
        EXPECT_FALSE(game.save_run()) << "nothing changed, so nothing is written";
        EXPECT_EQ(storage.files, files);
    }
    game.set_busy(false);
    EXPECT_TRUE(game.act(session::Hold{0}).done);
}

TEST_F(SessionTest, AnUnchangedRunWritesNothing) {
    play(11, 3);
    EXPECT_TRUE(game.save_run());
    const int writes = storage.writes;
    EXPECT_FALSE(game.save_run());
    EXPECT_FALSE(game.act(session::Hold{99}).done) << "no such die: refused by the rules";
    EXPECT_FALSE(game.save_run());
    EXPECT_EQ(storage.writes, writes);

    ASSERT_TRUE(game.act(session::Hold{0}).done);
    EXPECT_TRUE(game.save_run());
    EXPECT_GT(storage.writes, writes);
    EXPECT_EQ(tumbra::Meta(storage).load_run()->save_text(), game.run()->save_text());
}

TEST_F(SessionTest, WithoutARunTheRunsActionsAreRefused) {
    EXPECT_EQ(game.run(), nullptr);
    EXPECT_FALSE(game.act(session::Reroll{}).done);
    EXPECT_FALSE(game.act(session::Score{"chance"}).done);
    EXPECT_TRUE(game.act(session::ToggleSetting{"sound"}).done);
    EXPECT_FALSE(meta.setting("sound"));
}

TEST_F(SessionTest, ASettingWithStepsIsSetByItsOwnAction) {
    EXPECT_TRUE(game.act(session::SetSetting{"speed", 4}).done);
    EXPECT_EQ(meta.value("speed"), 4);
    // A switch is flipped, never set to a number; an unknown key is nothing.
    EXPECT_FALSE(game.act(session::SetSetting{"sound", 0}).done);
    EXPECT_TRUE(meta.setting("sound"));
    EXPECT_FALSE(game.act(session::SetSetting{"sped", 2}).done);
    EXPECT_EQ(meta.value("speed"), 4);
}

TEST_F(SessionTest, TheRunsEndGoesIntoTheProfileOnce) {
    play(5, 5000);
    ASSERT_EQ(game.run()->s.phase, Phase::Over);
    EXPECT_EQ(meta.profile().totals.runs, 1);
    game.save_run();
    // Its file keeps the end until the end screen is left, so a stop before then shows it again.
    ASSERT_TRUE(storage.exists(tumbra::Meta::RUN_FILE));
    EXPECT_EQ(tumbra::Meta(storage).take_shown_end()->run->save_text(), game.run()->save_text());
    EXPECT_FALSE(meta.has_run()) << "never offered to continue";
    EXPECT_TRUE(game.act(session::LeaveRun{true}).done);
    EXPECT_FALSE(storage.exists(tumbra::Meta::RUN_FILE)) << "left, the lost run is gone";
    EXPECT_EQ(meta.profile().totals.runs, 1);
    EXPECT_EQ(tumbra::Meta(storage).profile().totals.runs, 1);
}

}  // namespace
