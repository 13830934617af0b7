// The run end and build screens: the title and figures of a win and a loss, what leaving does,
// the faces of every die, and what the build lists for a difficulty.
#include <cctype>

#include "rules/data.hpp"
#include "rules/seed_code.hpp"
#include "screen_fixture.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/kit/number_text.hpp"
#include "session/set_up.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/scroll_container.hpp"
#include "ui/text_field.hpp"

namespace {

class EndTest : public ScreenTest {
  protected:
    // Puts a fresh run with a fixed seed in the session, changes its state directly and only then
    // builds the view, so the screen is made from the changed state. An empty function leaves the
    // run as started. Each call replaces the run, so references into the one before must not be
    // used afterwards.
    void show(screens::View view, const std::function<void(tumbra::S&)>& change) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42);
        if (change) change(session::SetUp::run(game->session()).s);
        game->set_view(view);
        game->refresh();
        driver->advance(0.5f);
    }
    // The Game view picks its screen by the run's phase: Won or Over gives the run end, a run just
    // started the Night overview.
    void show_end(const std::function<void(tumbra::S&)>& change) { show(screens::View::Game, change); }
    screens::ScreenId screen() const { return game->screen_id(); }
};

// The texts are compared whole, not as parts of longer ones, so each has to be written exactly as
// a label shows it.
struct EndCase {
    const char* name;
    std::function<void(tumbra::S&)> change;
    std::vector<std::string> shown;
    std::vector<std::string> not_shown;
};

TEST_F(EndTest, TheEndOfARunSaysHowItWent) {
    const std::vector<EndCase> cases{
        {"loss at the Pit Boss Point",
         [](tumbra::S& s) { s.phase = Phase::Over, s.blind = 2, s.score = 900; },
         {"THE HOUSE WINS", "NO CHARMS", "MAIN MENU", "BEST BOX", "0"},
         {"KEEP GOING (ENDLESS)", "YOU BEAT THE HOUSE"}},
        {"loss in endless play",
         [](tumbra::S& s) { s.phase = Phase::Over, s.ante = 11, s.endless = true, s.blind = 1; },
         {"ENDLESS OVER · NIGHT 11", "NIGHT 11 · ENDLESS · " + screens::upper(tumbra::Data::BLINDS[1].name)},
         {"THE HOUSE WINS"}},
        {"win",
         [](tumbra::S& s) {
             // Blinds are counted from zero, so 2 is the Pit Boss Point, here that of Night 8.
             s.phase = Phase::Won, s.ante = 8, s.blind = 2;
             // The won Night's pay is never collected, so the run counts seven.
             s.run.best = 1234, s.run.bestName = "Full House", s.run.nights = 7;
             // One charm is enough to make the NO CHARMS line go, which the first loss expects to
             // see.
             s.relics = {{"echo", 0}};
         },
         {"YOU BEAT THE HOUSE", "ALL 8 NIGHTS CLEARED · " + screens::upper(tumbra::Data::LEVELS[0].name),
          "KEEP GOING (ENDLESS)", "1,234", "Full House"},
         {"NO CHARMS", "THE HOUSE WINS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show_end(c.change);
        EXPECT_EQ(screen(), screens::ScreenId::End);
        for (const auto& t : c.shown) EXPECT_TRUE(shows(t)) << t;
        for (const auto& t : c.not_shown) EXPECT_FALSE(shows(t)) << t;
        // The tile has no name of its own, so it is found through its caption: the caption's
        // parent is the tile, and the tile's second child is the figure.
        const auto& tile = text("NIGHTS CLEARED")->parent()->children();
        ASSERT_GE(tile.size(), 2u);
        // A win shows 8 although its run counts 7; a loss shows the count as it stands.
        EXPECT_EQ(tile[1]->text(),
                  game->run()->s.phase == Phase::Won ? "8" : std::to_string(game->run()->s.run.nights));
    }
}

TEST_F(EndTest, ALossShowsTheShortfallAndLeavingDeletesTheSavedRun) {
    show_end([](tumbra::S& s) { s.phase = Phase::Over, s.blind = 2, s.score = 900; });
    // The target is asked of the run, so a change to the rules' figures does not break the test as
    // long as it stays above 900.
    const auto target = game->run()->target();
    EXPECT_TRUE(shows("900 / " + screens::commas(target) + " · short by " + screens::commas(target - 900)));
    meta->save_run(
        session::SetUp::run(game->session()));  // as a crash before the last rebuild might have left it
    // Written straight into the storage, so the file is certainly there before the tap, whatever
    // the save above wrote.
    storage.files["run.json"] = R"({"S":{}})";
    tap("MAIN MENU");
    EXPECT_FALSE(storage.exists("run.json"));
    EXPECT_EQ(screen(), screens::ScreenId::Menu);
}

TEST_F(EndTest, AWinKeepsItsSaveAndGoesOnIntoEndlessNights) {
    show_end([](tumbra::S& s) { s.phase = Phase::Won, s.ante = 8, s.blind = 2; });
    session::SetUp::set_unlocked(game->session(), {"Difficulty: Bronze"});
    // The screen was already built when the unlocks were set, so it has to be rebuilt to list
    // them.
    game->refresh();
    EXPECT_TRUE(shows("UNLOCKED"));
    EXPECT_TRUE(shows("Difficulty: Bronze"));
    tap("KEEP GOING (ENDLESS)");
    EXPECT_TRUE(game->run()->s.endless);
    EXPECT_EQ(screen(), screens::ScreenId::Cleared);

    // A second win is needed because the first run has gone on into endless play.
    show_end([](tumbra::S& s) { s.phase = Phase::Won, s.ante = 8, s.blind = 2; });
    tap("MAIN MENU");
    // A loss loses its file on the way to the menu; a win keeps it.
    EXPECT_TRUE(storage.exists("run.json"));
    EXPECT_TRUE(game->session().last_unlocked().empty());
}

// From the run end straight into another run of the same set, level and table: NEW RUN deals
// afresh, PLAY THIS SEED AGAIN deals the run just played once more, as a seeded run; either way
// a lost run's file is gone and the new run is the one on disk.
TEST_F(EndTest, ANewRunOrTheSameSeedAgainStartsFromTheRunEnd) {
    struct Case {
        const char* button;
        bool same_seed;
    };
    for (const Case c : {Case{"NEW RUN", false}, Case{"PLAY THIS SEED AGAIN", true}}) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        // Set, level and table all differ from the ones the other tests start with, so a new run
        // that fell back to standard and level 1 would be noticed.
        session::SetUp::run(game->session()).start("glass", 2, 4242, {}, "shortnight");
        session::SetUp::run(game->session()).s.phase = Phase::Over;
        game->set_view(screens::View::Game);
        game->refresh();
        driver->advance(0.5f);
        // Kept as text, because the tap replaces the run it was taken from.
        const std::string ended = game->run()->save_text();
        ASSERT_TRUE(shows(c.button)) << c.button;
        ASSERT_TRUE(shows("MAIN MENU"));
        tap(c.button);
        ASSERT_NE(game->run(), nullptr) << c.button;
        const auto& s = game->run()->s;
        EXPECT_EQ(s.phase, Phase::Select) << c.button;  // the new Night overview
        EXPECT_EQ(s.set, "glass") << c.button;
        EXPECT_EQ(s.level, 2) << c.button;
        EXPECT_EQ(s.table, "shortnight") << c.button;
        // One comparison serves both buttons: the seed must be 4242 again for the replay and must
        // be another one for NEW RUN.
        EXPECT_EQ(game->run()->rng.seed() == 4242, c.same_seed) << c.button;
        EXPECT_EQ(s.seeded.value_or(false), c.same_seed) << c.button;
        // This holds for the same seed too, since the lost run was saved as text in phase Over and
        // the new one stands at Select.
        EXPECT_NE(game->run()->save_text(), ended);
        ASSERT_TRUE(storage.exists("run.json"));
        EXPECT_EQ(storage.files["run.json"], game->run()->save_text()) << c.button;
    }
}

// On a short phone the title of a win stands on one line, smaller, and still inside the page.
class ShortEndTest : public EndTest {
  protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the window size is already set
    // by then.
    ShortEndTest() { size_ = {360, 640}; }
};

TEST_F(ShortEndTest, AWinsTitleShrinksToOneLine) {
    show_end([](tumbra::S& s) { s.phase = Phase::Won, s.ante = 8, s.blind = 2; });
    auto* title = dynamic_cast<ui::Label*>(text("YOU BEAT THE HOUSE"));
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->font_size(), screens::T_X);
    EXPECT_LT(title->size().y, 1.5f * title->font_size() * 1.5f);  // one line, not two
    EXPECT_LE(title->global_rect().end().x, size_.x);
}

// Scrolled to its end, the run end hides nothing of its card under the fixed footer; a loss on a
// short phone needs no scrolling at all.
struct EndFit {
    const char* name;
    glm::vec2 window;
    bool won;
    std::vector<std::string> unlocked;
    // True if the card must fit without scrolling, false if it must need it; both are checked.
    bool whole_in_view;
};

// EndTest already brings in testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second copy.
class EndFitTest : public EndTest, public ::testing::WithParamInterface<EndFit> {
  protected:
    EndFitTest() { size_ = GetParam().window; }
};

// Adds the labels and buttons under a control to the list, parents before children. A hidden
// control is left out with everything inside it, as it takes no part in what the player sees.
void texts_and_buttons(ui::Control* c, std::vector<ui::Control*>& out) {
    if (!c->visible()) return;
    if (dynamic_cast<ui::Label*>(c) || dynamic_cast<ui::Button*>(c)) out.push_back(c);
    for (const auto& k : c->children()) texts_and_buttons(k.get(), out);
}

TEST_P(EndFitTest, NothingOfTheCardHidesUnderTheFooter) {
    const auto& fit = GetParam();
    show_end([&](tumbra::S& s) {
        s.phase = fit.won ? Phase::Won : Phase::Over, s.ante = fit.won ? 8 : 6, s.blind = 2, s.score = 38050;
        // Five charms, and a best box with a long name, make the card tall, so that a fit here
        // means something.
        s.relics = {{"echo", 0}, {"echo", 0}, {"echo", 0}, {"echo", 0}, {"echo", 0}};
        s.run.best = 12240, s.run.bestName = "Large Straight";  // the tile's third line
    });
    session::SetUp::set_unlocked(game->session(), fit.unlocked);
    game->refresh();
    driver->advance(0.5f);
    // Fetched after the last refresh, so that it belongs to the screen now shown.
    ui::ScrollContainer* view = game->active_scroll;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scroll_room().y == 0, fit.whole_in_view);
    // Far more than any card's height, so the view comes to rest at its end.
    view->set_scroll_v(1e6f);
    driver->settle();
    const float view_end = view->global_rect().end().y;
    // MAIN MENU stands in the fixed footer, so the scrolled view has to end above it.
    EXPECT_LE(view_end, text("MAIN MENU")->global_rect().pos.y);
    std::vector<ui::Control*> shown;
    texts_and_buttons(named("scroll_content"), shown);
    ASSERT_FALSE(shown.empty());
    // Half a pixel is allowed for fractions in the layout.
    for (auto* c : shown) EXPECT_LE(c->global_rect().end().y, view_end + 0.5f) << c->name << " " << c->text();
    EXPECT_TRUE(shows_containing("SEED "));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EndFitTest,
    ::testing::Values(EndFit{"lost_short", {360, 640}, false, {}, true},
                      EndFit{"won_short", {360, 640}, true, {"Difficulty: Bronze", "Glass Set"}, false},
                      EndFit{"won_tall", {390, 844}, true, {"Difficulty: Bronze"}, true}),
    [](const ::testing::TestParamInfo<EndFit>& p) { return std::string(p.param.name); });

TEST_F(EndTest, TheBuildShowsEveryFaceOfEveryDie) {
    show(screens::View::Build, [](tumbra::S& s) {
        s.dice[0].split[2] = "load";  // a 3 that can count as 6
        s.dice[1].mods[4] = "wild";
        // A copy of the unaltered third die makes six, so the build has to list one more than a
        // run starts with.
        s.dice.push_back(s.dice[2]);
    });
    EXPECT_EQ(screen(), screens::ScreenId::Build);
    EXPECT_TRUE(shows("3/6"));
    EXPECT_TRUE(shows("★"));
    EXPECT_TRUE(shows("Die 6"));
    EXPECT_TRUE(shows("No charms yet. Buy them in the Back Room after each Point."));
    EXPECT_TRUE(shows("No tricks. Buy them in the Back Room and use them mid-turn."));
    EXPECT_TRUE(shows("TONIGHT'S PIT BOSS"));
    // Taken from the rules' own table, so a category added there is expected on the screen as
    // well.
    for (const auto& b : tumbra::Data::CATS) EXPECT_TRUE(shows(std::string(b.name))) << b.name;
}

// The rules add up: level 3 lists those of levels 2 and 3 and none from 4 to 6, while level 1
// lists none of them.
TEST_F(EndTest, TheBuildListsTheRulesEachDifficultyAdds) {
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        show(screens::View::Build, [level](tumbra::S& s) { s.level = level; });
        for (int n = 2; n <= 6; ++n) {
            const std::string line =
                "• " + std::string(tumbra::Data::LEVELS[static_cast<std::size_t>(n - 1)].desc);
            // Comparing with the condition checks both sides, the lines that must be there and
            // those that must not.
            EXPECT_EQ(shows(line), n <= level) << line;
        }
    }
}

TEST_F(EndTest, TheBuildLeadsBackToTheGameTheMenuAndTheSettings) {
    show(screens::View::Build, {});
    tap("settings");
    EXPECT_EQ(screen(), screens::ScreenId::Settings);
    tap("BACK");
    // BACK returns to the build because the settings were opened from it, not to the menu.
    EXPECT_EQ(screen(), screens::ScreenId::Build);
    tap("CLOSE");
    EXPECT_EQ(screen(), screens::ScreenId::Select);
    game->go(screens::View::Build);
    tap("MENU");
    EXPECT_EQ(screen(), screens::ScreenId::Menu);
    // Leaving by MENU does not end the run: the session still holds it.
    EXPECT_NE(game->run(), nullptr);
}

}  // namespace

namespace {

class SeedTest : public ScreenTest {
  protected:
    // No field is named, so the seed dialog must be open with its field in focus before this is
    // called.
    void type(std::string_view text) {
        driver->ui().typed({ui::TypedKind::Text, text});
        driver->advance(0.1f);
    }
};

TEST_F(SeedTest, ASeedCodeDealsTheSameFirstNightAgain) {
    auto first = std::make_unique<tumbra::Run>();
    // The model run is dealt outside the game, with the profile's own locked keys, so that both
    // runs start from the same things to draw from.
    first->start("standard", 1, 424242, meta->locked_keys(), "standard");
    const std::string code = tumbra::seed_code({"standard", 1, "standard", 424242});
    tap("seed");
    EXPECT_TRUE(shows("PLAY A SEED"));
    type(code);
    tap("PLAY THIS SEED  ▸");
    ASSERT_NE(game->run(), nullptr);
    const auto& s = session::SetUp::run(game->session()).s;
    EXPECT_EQ(s.boss, first->s.boss);
    EXPECT_EQ(s.nextBoss, first->s.nextBoss);
    EXPECT_EQ(s.skipTags, first->s.skipTags);
    EXPECT_TRUE(s.seeded.value_or(false));
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Select);
    // The dice are compared only after both runs have made the same move, which also shows that
    // their draws still agree beyond the start.
    session::SetUp::run(game->session()).play();
    first->play();
    EXPECT_EQ(game->run()->s.dice, first->s.dice);

    // Its end screen names it a seeded run, with the code to copy.
    session::SetUp::run(game->session()).s.phase = Phase::Over;
    game->refresh();
    EXPECT_TRUE(shows("SEEDED RUN · SEED " + code));
    tap("seed_code");
    EXPECT_TRUE(shows("Seed code copied: " + code));
}

TEST_F(SeedTest, AMalformedCodeIsRefusedAndStartsNothing) {
    tap("seed");
    // Eight letters and digits instead of twelve.
    type("ABCD-1234");
    tap("PLAY THIS SEED  ▸");
    EXPECT_EQ(game->run(), nullptr);
    EXPECT_TRUE(shows("That isn't a seed code. A code has twelve letters and digits, like 7K2M-QX9D-A4TB."));
    // The text typed stays, and more can be typed and erased.
    auto* field = dynamic_cast<ui::TextField*>(named("seed_code"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "ABCD-1234");
    EXPECT_TRUE(field->has_focus());
    driver->ui().typed({ui::TypedKind::Erase, {}});
    // One erase takes one character, and the menu's own copy of the text follows the field at
    // once.
    EXPECT_EQ(game->screen_as<screens::MenuScreen>(screens::ScreenId::Menu).choices.seed_text, "ABCD-123");
    tap("Cancel");
    EXPECT_FALSE(shows("PLAY A SEED"));
}

// PASTE puts the clipboard's code in the field and plays it: a malformed one shows the error,
// which goes as soon as the code is edited; a good one, even in lower case with spaces about it,
// starts the seeded run.
TEST_F(SeedTest, APastedCodeIsCheckedAndAGoodOnePlays) {
    const std::string error =
        "That isn't a seed code. A code has twelve letters and digits, like 7K2M-QX9D-A4TB.";
    tap("seed");
    platform->set_clipboard("not a code!");
    tap("paste");
    EXPECT_EQ(game->run(), nullptr);
    EXPECT_TRUE(shows(error));
    type("X");
    EXPECT_FALSE(shows(error));

    std::string code = tumbra::seed_code({"standard", 1, "standard", 777});
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    platform->set_clipboard("  " + code + "\n");
    tap("paste");
    ASSERT_NE(game->run(), nullptr);
    // The seed survives lower case, the spaces in front and the line break behind.
    EXPECT_EQ(game->run()->rng.seed(), 777);
    EXPECT_TRUE(game->run()->s.seeded.value_or(false));
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Select);
}

TEST_F(SeedTest, ACodeForALockedSetIsRefused) {
    // The code itself is well formed, so the refusal comes from the locked set and has its own
    // message, not the one for a malformed code.
    const std::string code = tumbra::seed_code({"golden", 1, "standard", 5});
    tap("seed");
    type(code);
    tap("PLAY THIS SEED  ▸");
    EXPECT_EQ(game->run(), nullptr);
    EXPECT_TRUE(shows_containing("which you haven't opened yet"));
}

}  // namespace
