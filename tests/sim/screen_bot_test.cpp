// The screen bot itself: it plays the same taps for the same seed, and its checks catch a game
// whose saves fail or whose screens cut their text.

#include "sim/screen_bot.hpp"

#include <gtest/gtest.h>

#include "sim/screen_checks.hpp"
#include "ui/label.hpp"

namespace tumbra::sim {
namespace {

ScreenOptions few() {
    ScreenOptions o;
    o.tutorial = false;
    o.restart_chance = 0;
    return o;
}

TEST(ScreenBot, ASeedPlaysTheSameRunEveryTime) {
    ScreenRunRecord first, second;
    for (ScreenRunRecord* r : {&first, &second}) {
        HeadlessGame game;
        game.launch();
        ScreenBot bot(game, few());
        *r = bot.play(3);
    }
    EXPECT_FALSE(first.failure.has_value()) << first.failure->what;
    EXPECT_GT(first.actions, 20);
    EXPECT_EQ(first.actions, second.actions);
    EXPECT_EQ(first.ante, second.ante);
}

// A watch of the frames sees every action begun and ended once, with its frames in between,
// and the kinds a run is made of; watching changes nothing of the run.
class CountingWatch : public FrameWatch {
  public:
    void begin() override {
        EXPECT_FALSE(open) << "an action begun inside another";
        open = true;
        frames_this = 0;
    }
    void frame(ui::Ui&) override { frames_this += open ? 1 : 0; }
    void end(const std::string& kind) override {
        EXPECT_TRUE(open) << kind << " ended without a beginning";
        open = false;
        WorstFrame& w = kinds[kind];
        w.ms = std::max(w.ms, static_cast<double>(frames_this));  // frames, for the test
        ++w.actions;
    }
    const std::map<std::string, WorstFrame>& worst() const override { return kinds; }

    std::map<std::string, WorstFrame> kinds;
    bool open = false;
    int frames_this = 0;
};

TEST(ScreenBot, AFrameWatchSeesEveryActionByKind) {
    HeadlessGame plain;
    plain.launch();
    const ScreenRunRecord unwatched = ScreenBot(plain, few()).play(3);
    CountingWatch watch;
    HeadlessGame game;
    game.on_frame = [&watch](ui::Ui& ui) { watch.frame(ui); };
    game.launch();
    const ScreenRunRecord r = ScreenBot(game, few(), &watch).play(3);
    ASSERT_FALSE(r.failure.has_value()) << r.failure->what;
    EXPECT_EQ(r.actions, unwatched.actions);
    Int ended = 0;
    for (const auto& [kind, w] : watch.kinds) ended += w.actions;
    EXPECT_EQ(ended, r.actions);
    for (const char* kind : {"roll", "score and replay", "open play", "open select"}) {
        ASSERT_TRUE(watch.kinds.count(kind)) << kind;
        EXPECT_GT(watch.kinds[kind].ms, 0) << kind << " ran no frame";
    }
}

// A disk that stops taking writes mid-run: the run in memory moves on, the file does not, and the
// bot says so with the seed and every action up to it.
TEST(ScreenBot, ReportsARunThatIsNotOnDisk) {
    HeadlessGame game;
    game.launch();
    ScreenOptions o = few();
    o.max_actions = 30;
    ScreenBot warm(game, o);
    ASSERT_FALSE(warm.play(5).failure.has_value());
    game.storage.fail_writes = true;
    ScreenBot bot(game, few());
    const ScreenRunRecord r = bot.play(5);
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->seed, 5);
    EXPECT_NE(r.failure->what.find("run.json"), std::string::npos) << r.failure->what;
    EXPECT_FALSE(r.failure->actions.empty());
}

// A screen that cuts a text inside its own box is a layout fault of the bot (and so of the soak),
// named with the screen and the text; the same screen whole is none.
TEST(ScreenBot, ReportsTextCutByItsBox) {
    for (const bool planted : {false, true}) {
        HeadlessGame game({360, 640});
        game.launch();
        ScreenChecks checks(game);
        checks.layout_faults();
        game.main().refresh();
        if (planted) {
            // A line far wider than the phone, clipped to the page's width.
            std::string line;
            for (int i = 0; i < 12; ++i) line += "AHEAD OF PACE ";
            game.main().screen_area()->children().front()->add<ui::Label>(line, 11)->set_clip_text(true);
        }
        game.driver().advance(0.6f);
        std::vector<std::string> faults;
        for (auto& f : checks.layout_faults())
            if (f.find("TEXT CLIPPED") != std::string::npos) faults.push_back(f);
        if (!planted) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].rfind("TEXT CLIPPED on menu: ", 0), 0u) << faults[0];
        EXPECT_NE(faults[0].find("'AHEAD OF PACE AHEAD"), std::string::npos) << faults[0];
    }
}

}  // namespace
}  // namespace tumbra::sim
