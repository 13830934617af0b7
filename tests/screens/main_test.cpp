// The screen controller: the screen table, saving on rebuild, toasts, the info pop-up and drag
// scrolling.
#include "screen_fixture.hpp"
#include "screens/coach/coach.hpp"
#include "session/set_up.hpp"
#include "ui/button.hpp"

namespace {

using MainTest = ScreenTest;

TEST_F(MainTest, ScreenTable) {
    struct Case {
        const char* view;
        bool with_run;
        const char* phase;
        // The first two are put into the run, while apply_hidden is a field of the controller
        // itself.
        bool pack, pending, apply_hidden;
        const char* screen;
    };
    // The rows fix the order of precedence. Views other than game and build win whatever the run's
    // phase. Game and build without a run fall back to the menu. In a game an open pack beats a
    // pending item, and a pending item beats the shop or the alley unless apply_hidden is set.
    const Case cases[] = {
        {"settings", true, "play", false, false, false, "settings"},
        {"collection", false, "", false, false, false, "collection"},
        {"howto", true, "shop", false, false, false, "howto"},
        {"credits", false, "", false, false, false, "credits"},
        {"history", true, "play", false, false, false, "history"},
        {"stats", false, "", false, false, false, "stats"},
        {"menu", true, "play", false, false, false, "menu"},
        {"game", false, "", false, false, false, "menu"},
        {"build", false, "", false, false, false, "menu"},
        {"build", true, "select", false, false, false, "build"},
        {"game", true, "select", false, false, false, "select"},
        {"game", true, "play", false, false, false, "play"},
        {"game", true, "cleared", false, false, false, "cleared"},
        {"game", true, "shop", true, true, false, "pack"},
        {"game", true, "shop", false, true, false, "apply"},
        {"game", true, "shop", false, true, true, "shop"},
        {"game", true, "shop", false, false, false, "shop"},
        {"game", true, "alley", false, true, false, "apply"},
        {"game", true, "alley", false, true, true, "alley"},
        {"game", true, "alley", false, false, false, "alley"},
        {"game", true, "over", false, false, false, "end"},
        {"game", true, "won", false, false, false, "end"},
    };
    for (const auto& c : cases) {
        game->set_view(*screens::view_from(c.view));
        // The last case's run is dropped first, so a row without a run really has none and no pack
        // or pending item carries over.
        session::SetUp::put(game->session(), nullptr);
        if (c.with_run) {
            session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
            session::SetUp::run(game->session()).start("standard", 1, 5);
            // The phase is written straight into the state, which reaches each one without playing
            // up to it. A misspelled name in the table throws at value() instead of testing the
            // wrong phase.
            session::SetUp::run(game->session()).s.phase = tumbra::phase_named(c.phase).value();
            if (c.pack) session::SetUp::run(game->session()).s.pack.push_back({"level", "pair", ""});
            if (c.pending) session::SetUp::run(game->session()).s.pending = "gold";
        }
        // This is assigned in each case, true or false, because it outlives the run that was just
        // replaced.
        game->apply_hidden = c.apply_hidden;
        // The name is checked before the refresh: it has to follow from the view and the run
        // alone, not from the page that was built last.
        EXPECT_EQ(game->screen_name(), c.screen) << c.view << " " << c.phase;
        // Every screen builds without a crash, and a screen still to come says what it is.
        game->refresh();
        driver->advance(0.2f);
        EXPECT_FALSE(game->screen_area()->children().empty()) << c.screen;
    }
}

TEST_F(MainTest, PlaceholderLeadsBack) {
    // The view is set directly, with no place to return to given, so BACK leads to the menu.
    game->set_view(screens::View::Collection);
    game->refresh();
    EXPECT_TRUE(shows("COLLECTION"));
    tap("BACK");
    EXPECT_EQ(game->view(), screens::View::Menu);
    EXPECT_TRUE(shows("LET'S PLAY!  ▸"));
}

TEST_F(MainTest, BackReturnsWhereAViewWasEnteredFromOnce) {
    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start("standard", 1, 3);
    // The second argument is where BACK leads. Without it the settings would have no reason to
    // return to the build.
    game->go(screens::View::Settings, screens::View::Build);
    tap("BACK");
    EXPECT_EQ(game->view(), screens::View::Build);
    game->go(screens::View::Howto, screens::View::Game);
    tap("BACK");
    // The view is Game again, and a run that has just been started is in its select phase, hence
    // this screen name.
    EXPECT_EQ(game->screen_name(), "select");
    // The way back is used up: the next visit from the menu returns to the menu.
    EXPECT_EQ(game->back_of(screens::View::Howto), screens::View::Menu);
}

TEST_F(MainTest, SavesEveryGameRebuildButNotTheTutorial) {
    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start_tutorial();
    game->set_view(screens::View::Game);
    game->refresh();
    // The view is Game and a run exists, so the tutorial is the one thing that keeps the file from
    // being written.
    EXPECT_FALSE(storage.files.contains("run.json"));

    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start("standard", 1, 9);
    game->refresh();
    ASSERT_TRUE(storage.files.contains("run.json"));
    // The refresh above has already saved, so the count is taken from here: one more rebuild must
    // add exactly one save.
    const int saves = game->saves();
    session::SetUp::run(game->session()).s.money = 77;
    game->refresh();
    EXPECT_EQ(game->saves(), saves + 1);
    EXPECT_EQ(meta->load_run()->s.money, 77);

    // Leaving for the menu keeps the file as it was.
    session::SetUp::run(game->session()).s.money = 5;
    game->set_view(screens::View::Menu);
    game->refresh();
    // The live run now holds 5, but the file still holds the 77 of the last rebuild in the game
    // view. A save on the way to the menu would show up here as 5.
    EXPECT_EQ(meta->load_run()->s.money, 77);
}

TEST_F(MainTest, ToastShowsFadesAndHides) {
    auto* toast = driver->ui().layer(screens::TOAST_LAYER)->children().front().get();
    ASSERT_NE(toast, nullptr);
    // An empty text is no toast at all and must not bring up an empty box.
    game->toast("");
    EXPECT_FALSE(toast->visible());

    game->toast("First");
    // The second toast replaces the first at once; they do not queue, so "First" is gone by the
    // next check.
    game->toast("+$3 interest");
    driver->advance(0.05f);
    EXPECT_TRUE(toast->visible());
    EXPECT_TRUE(shows("+$3 interest"));
    EXPECT_FALSE(shows("First"));
    // Counted from the toast, this is 0.05 + 2.2 = 2.25 seconds, when it must still be there.
    // After another 0.5, at 2.75, it must be gone, so a change to its duration has to stay between
    // the two.
    driver->advance(2.2f);
    EXPECT_TRUE(toast->visible());
    driver->advance(0.5f);
    EXPECT_FALSE(toast->visible());
}

// A toast of several lines stands at the foot, 14 points above the window's edge, with all its
// lines above it: its height is the height of its lines at the column's width.
TEST_F(MainTest, ALongToastGrowsUpwardsInsideTheWindow) {
    auto* toast = driver->ui().layer(screens::TOAST_LAYER)->children().front().get();
    game->toast(
        "Your profile could not be read whole. It was kept as meta.json.unreadable.1, and "
        "the good parts were kept.\nThis one is long enough to take a third line.");
    driver->advance(0.05f);
    // This makes sure the text really wrapped. A single line would pass the check of the foot
    // below without showing which way the toast grows.
    EXPECT_GT(toast->global_rect().size.y, 60.0f);
    EXPECT_NEAR(toast->global_rect().end().y, 844.0f - 14.0f, 0.5f);
}

TEST_F(MainTest, ActRebuildsAndToastsTheReturnedText) {
    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start("standard", 1, 3);
    game->set_view(screens::View::Game);
    game->refresh();
    // The trick goes straight into the state after the last refresh, so the toast and the new page
    // can only come from act itself.
    session::SetUp::run(game->session()).s.tricks = {"wind"};
    // The price is asked of the rules, so a change of prices does not break this test.
    const std::string sold = "Sold for $" + std::to_string(tumbra::Run::trick_sell_price("wind"));
    game->act(session::SellTrick{0});
    driver->advance(0.1f);
    EXPECT_TRUE(shows(sold));

    // While busy, nothing happens at all.
    game->session().set_busy(true);
    // The whole run is compared as saved text, which catches a change to any saved field and not
    // just to the die that Hold names.
    const std::string before = game->run()->save_text();
    EXPECT_FALSE(game->act(session::Hold{0}).done);
    EXPECT_EQ(game->run()->save_text(), before);
}

TEST_F(MainTest, LongPressShowsThePopUpWithoutActivating) {
    auto* card = text("Standard Set");
    ASSERT_NE(card, nullptr);
    auto* tumbra_set = text("Tumbra Set");
    platform->set_mobile(true);
    driver->press(tumbra_set);
    // Half a second is long enough to count as a long press.
    driver->advance(0.5f);
    auto* info = named("info");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(shows("TUMBRA SET"));
    // A light buzz as it opens, and it sits just above the card it explains.
    ASSERT_EQ(platform->vibrations().size(), 1u);
    EXPECT_EQ(platform->vibrations()[0].milliseconds, 12);
    ui::Control* tumbra_card = tumbra_set;
    while (tumbra_card && !dynamic_cast<ui::Button*>(tumbra_card)) tumbra_card = tumbra_card->parent();
    ASSERT_NE(tumbra_card, nullptr);
    // The pop-up's top plus its height is its foot, and 6 pixels of gap bring that to the top of
    // the card.
    EXPECT_NEAR(info->global_rect().pos.y + info->size().y + 6, tumbra_card->global_rect().pos.y, 1.0f);
    // Letting go over the card closes the pop-up and must not count as a tap, so the picked set is
    // still the standard one.
    driver->release_at(driver->center_of(tumbra_set));
    driver->advance(0.1f);
    EXPECT_EQ(named("info"), nullptr);
    EXPECT_EQ(menu().pick_set, "standard");
}

TEST_F(MainTest, ShortPressOrMovedPressOpensNoPopUp) {
    auto* card = text("Tumbra Set");
    const glm::vec2 at = driver->center_of(card);
    driver->press_at(at);
    driver->advance(0.1f);
    // The finger moves 12 pixels after 0.1 seconds, before the pop-up is due. The 0.5 seconds that
    // follow would be enough to open it had the finger stayed where it was.
    driver->move_to(at + glm::vec2(12, 0));
    driver->advance(0.5f);
    EXPECT_EQ(named("info"), nullptr);
    driver->release_at(at + glm::vec2(12, 0));
    driver->advance(0.1f);
}

TEST_F(MainTest, DragOnAScrollPageScrollsAndTapsNothing) {
    game->screen_area()->remove_all_children();
    auto* content = game->kit()._scroll_page();
    int taps = 0;
    std::vector<ui::Button*> rows;
    // Forty rows of at least 44 pixels make 1760 or more, so there is room for the 200 pixel drag
    // below.
    for (int i = 0; i < 40; ++i) {
        auto* b = game->kit()._button(content, "Row " + std::to_string(i), "dark", [&] { ++taps; });
        b->set_custom_min_size({0, 44});
        rows.push_back(b);
    }
    driver->advance(0.1f);
    ASSERT_NE(game->active_scroll, nullptr);

    // Eight pixels is still a tap.
    driver->drag(rows[3], {0, -8}, 4);
    driver->advance(0.1f);
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(game->active_scroll->scroll_v(), 0);

    // The drag starts on a row, yet the count stays at 1 from the tap before: once the page
    // scrolls, the release no longer presses the button under it. The bound of 150 is looser than
    // the 200 dragged, so the page need not follow the finger to the pixel.
    driver->drag(rows[5], {0, -200}, 8);
    driver->advance(0.6f);
    EXPECT_EQ(taps, 1);
    EXPECT_GT(game->active_scroll->scroll_v(), 150);
    // The offset is remembered for this screen.
    EXPECT_FLOAT_EQ(game->scroll_memory[game->screen_key()], game->active_scroll->scroll_v());
}

TEST_F(MainTest, SafeInsetsOnlyOnPhones) {
    // The area leaves out 47 pixels at the top and 34 at the foot of a window 844 high, so it is
    // 763 high and the bottom inset is 844 - 47 - 763 = 34. The same area gives a top inset of 0
    // until the platform is mobile.
    platform->set_safe_area({0, 47, 390, 844 - 47 - 34});
    EXPECT_FLOAT_EQ(game->_safe_insets().top, 0);
    platform->set_mobile(true);
    const auto in = game->_safe_insets();
    EXPECT_FLOAT_EQ(in.top, 47);
    EXPECT_FLOAT_EQ(in.bottom, 34);
    EXPECT_FALSE(game->_short());
}

TEST_F(MainTest, ShakeDiesAwayAndReturnsToRest) {
    game->shake(3.0f, 0.25f);
    // The first step falls within the 0.25 seconds of the shake, and the second takes the time to
    // 0.35, past its end. The comparison is exact, so the area must be put back to zero and not
    // merely come close to it.
    driver->advance(0.05f);
    driver->advance(0.3f);
    EXPECT_EQ(game->screen_area()->translation, glm::vec2(0.0f));
}

}  // namespace

namespace {

TEST_F(MainTest, DieInfoTellsTheFaceAndTheHold) {
    session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
    session::SetUp::run(game->session()).start("standard", 1, 4);
    auto& d = session::SetUp::run(game->session()).s.dice[1];
    // fi is the index of the face that is up and v the value it shows. The mod has to sit at that
    // same index, 2, for the text to name the Gold Face.
    d.fi = 2;
    d.v = 3;
    d.mods[2] = "gold";
    d.held = true;
    game->_die_info(1);
    driver->advance(0.1f);
    ASSERT_NE(named("info"), nullptr);
    // Dice are counted from 0 in the code and from 1 on the screen, so index 1 reads as DIE 2.
    EXPECT_TRUE(shows("DIE 2"));
    const auto body = driver->find_all_containing("This die shows 3.");
    // The face, its mod and the hold are all told in one label, so the checks below search this
    // single text.
    ASSERT_EQ(body.size(), 1u);
    const std::string text(body[0]->text());
    EXPECT_NE(text.find(" Gold Face: "), std::string::npos) << text;
    EXPECT_NE(text.find("Held: it stays when you roll. Tap to let it go."), std::string::npos);
    game->_die_info(9);  // no such die: nothing changes
}

}  // namespace

namespace {

TEST_F(MainTest, TheWindowOutlivesMain) {
    game->toast("bye");
    // A weak pointer does not keep the area alive, so it shows whether anything else still does
    // once the game is gone. It has to be taken before the reset, while there is a game to ask.
    std::weak_ptr<ui::Control> area = game->screen_area()->weak();
    game.reset();
    EXPECT_TRUE(area.expired());
    // Three seconds is longer than a toast lasts, so whatever the toast above had scheduled would
    // have come due by now.
    driver->advance(3.0f);  // no timer or tween of the old Main runs
    EXPECT_TRUE(driver->ui().root()->children().empty());
}

// The back button closes what is open first, then leaves a view that has a way back, and does
// nothing where leaving would lose a turn or a lesson.
TEST_F(MainTest, TheBackButtonGoesBackWhereTheScreensDo) {
    using screens::View;
    struct Case {
        const char* name;
        std::function<void()> set_up;
        View view_after;
        const char* screen_after;
    };
    auto with_run = [&](const char* phase) {
        session::SetUp::put(game->session(), std::make_unique<tumbra::Run>());
        session::SetUp::run(game->session()).start("standard", 1, 42);
        game->set_view(View::Game);
        game->refresh();
        // A new run already stands at select, so only "play" needs a step more, and it is taken
        // through act as a player would. Any other phase name would leave the run at select.
        if (std::string(phase) == "play") game->act(session::PlayPoint{});
    };
    const std::vector<Case> cases{
        {"the how-to returns to the menu", [&] { game->go(View::Howto); }, View::Menu, "menu"},
        {"the collection returns to the menu", [&] { game->go(View::Collection); }, View::Menu, "menu"},
        {"the settings return to the build",
         [&] {
             with_run("select");
             game->go(View::Settings, View::Build);
         },
         View::Build, "build"},
        {"the build returns to the game, whoever opened it",
         [&] {
             with_run("select");
             game->go(View::Build);
         },
         View::Game, "select"},
        {"a dialog closes and the menu stays",
         [&] {
             game->go(View::Menu);
             menu().table_dialog = true;
             game->refresh();
         },
         View::Menu, "menu"},
        {"the menu itself stays", [&] { game->go(View::Menu); }, View::Menu, "menu"},
        {"a turn under way stays", [&] { with_run("play"); }, View::Game, "play"},
        {"a pop-up closes first",
         [&] {
             game->go(View::Howto);
             // Two things could be left here, the pop-up and the how-to. One press of back takes
             // only the first, so the view stays at Howto.
             game->_show_info("A TITLE", "Some words.", {{10, 10}, {10, 10}});
         },
         View::Howto, "howto"},
        {"a replay holds everything",
         [&] {
             game->go(View::Collection);
             // Busy is set only after the collection has been entered, so the call to back is what
             // meets it.
             game->session().set_busy(true);
         },
         View::Collection, "collection"},
        {"the tutorial stays", [&] { game->start_tutorial(); }, View::Game, "select"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set_up();
        driver->advance(0.2f);
        game->back();
        driver->advance(0.2f);
        EXPECT_EQ(game->view(), c.view_after);
        EXPECT_EQ(game->screen_name(), c.screen_after);
        EXPECT_FALSE(game->info_open());
        // The menu's substate is read whichever screen is showing. In the dialog case the view is
        // the menu before and after, so the empty substate is what proves that the dialog closed.
        EXPECT_EQ(game->screen_as<screens::MenuScreen>(screens::ScreenId::Menu).substate(), "");
        // The cases share one game, so each is undone before the next. A busy flag left on would
        // make act do nothing in a later set-up, and a coach or a run left over would change where
        // back leads.
        game->session().set_busy(false);
        if (game->coach().active()) game->coach().end(false);
        session::SetUp::put(game->session(), nullptr);
        game->go(View::Menu);
    }
}

}  // namespace
