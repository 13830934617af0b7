// The title menu and its dialogs, from a first start to the first Point, and resuming after the
// application restarts.
#include "rules/data.hpp"
#include "screen_fixture.hpp"
#include "screens/kit/kit_style.hpp"
#include "session/set_up.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/scroll_container.hpp"

namespace {

using MenuTest = ScreenTest;

// Climbs from the control itself through its parents to the nearest button, so a label found by
// its words leads to the button that holds it. Gives null when nothing on the way up is a button,
// and for a null argument, since the loop then never starts.
ui::Button* button_of(ui::Control* c) {
    for (; c; c = c->parent())
        if (auto* b = dynamic_cast<ui::Button*>(c)) return b;
    return nullptr;
}

// Opens a table by putting the id of its feat among the profile's comps. The result of feat_for is
// dereferenced at once, so the table must have a feat. Only the profile changes: a menu already on
// screen needs a refresh to show it.
void unlock_table(tumbra::Meta& meta, std::string_view table) {
    meta.profile().comps.insert(std::string(tumbra::Meta::feat_for("table:" + std::string(table))->id));
}

TEST_F(MenuTest, FirstStartShowsTheMenuWithTheTutorialOffer) {
    EXPECT_EQ(game->screen_key(), "menu");
    EXPECT_TRUE(shows("NEW HERE? PLAY THE TUTORIAL  ▸"));
    EXPECT_TRUE(shows("NEW RUN"));
    EXPECT_TRUE(shows("DIFFICULTY"));
    EXPECT_TRUE(shows("LET'S PLAY!  ▸"));
    EXPECT_TRUE(shows_containing("Wins 0  ·  Best Night 0  ·  v0.1.0"));
    // Only the standard table is open: no table row.
    EXPECT_FALSE(shows("TABLE"));
    EXPECT_EQ(game->marked("table"), nullptr);
}

TEST_F(MenuTest, WalkFromFirstStartToThePlayScreen) {
    // Bronze is locked on a fresh profile, so the level has to be raised before the tap on it can
    // pick anything.
    meta->profile().maxLevel = 3;
    unlock_table(*meta, "shortnight");
    game->refresh();
    driver->advance(0.3f);

    tap("Tumbra Set");
    EXPECT_EQ(menu().pick_set, "tumbra");
    tap("2  Bronze");
    EXPECT_EQ(menu().pick_level, 2);
    EXPECT_TRUE(shows("Bronze: Every Point pays $1 less"));

    // An ASSERT, because the taps on the table row below make no sense without it.
    ASSERT_TRUE(shows("TABLE"));
    tap("The Main Floor  ▸");
    EXPECT_TRUE(menu().table_dialog);
    EXPECT_TRUE(shows("PICK A TABLE"));
    // A locked table cannot be picked.
    auto* locked = button_of(text("Blackjack Table  🔒"));
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->disabled());
    tap("The Short Night");
    // Picking a table closes the dialog by itself, with no button to confirm the choice.
    EXPECT_FALSE(menu().table_dialog);
    EXPECT_EQ(menu().pick_table, "shortnight");
    EXPECT_TRUE(shows("The Short Night  ▸"));

    tap("LET'S PLAY!  ▸");
    ASSERT_NE(game->run(), nullptr);
    EXPECT_EQ(game->screen_key(), "game:select");
    // The three picks made on the menu must all reach the new run, not just the menu's own state.
    EXPECT_EQ(game->run()->s.set, "tumbra");
    EXPECT_EQ(game->run()->s.level, 2);
    EXPECT_EQ(game->run()->s.table, "shortnight");
    // The run is on disk as soon as it starts, before its first Point is played.
    EXPECT_TRUE(storage.files.contains("run.json"));
    EXPECT_TRUE(shows("THE POINTS"));
    EXPECT_TRUE(shows("NIGHT 1/8"));
    EXPECT_TRUE(shows("TONIGHT'S CARD"));

    tap("PLAY");
    EXPECT_EQ(game->run()->s.phase, Phase::Play);
    EXPECT_EQ(game->screen_key(), "game:play");
    // Read back through the save instead of game->run(), so this fails if the new phase is only in
    // memory.
    EXPECT_EQ(meta->load_run()->s.phase, Phase::Play);
    EXPECT_TRUE(shows_containing("ROLL · 1/"));
}

TEST_F(MenuTest, ResumeAfterRestartingTheApplication) {
    tap("LET'S PLAY!  ▸");
    ASSERT_NE(game->run(), nullptr);
    // This amount turns up again as "$23" in the resume dialog after the restart, which ties the
    // dialog to the saved run.
    session::SetUp::run(game->session()).s.money = 23;
    game->refresh();
    const std::string saved = game->run()->save_text();

    restart();
    // A restart puts no run in memory. The saved one comes back only when CONTINUE RUN is tapped.
    EXPECT_EQ(game->run(), nullptr);
    EXPECT_EQ(game->screen_key(), "menu");
    tap("LET'S PLAY!  ▸");
    EXPECT_TRUE(menu().play_dialog);
    EXPECT_TRUE(shows("YOU HAVE A RUN GOING"));
    EXPECT_TRUE(shows("CONTINUE RUN  ▸"));
    // The second check accepts any Point's name after the Night, so the line as a whole fixes only
    // "Night 1/8 · ".
    EXPECT_TRUE(shows("Night 1/8 · First Point") || shows_containing("Night 1/8 · "));
    EXPECT_TRUE(shows("Standard Set · Felt · $23"));
    tap("CONTINUE RUN  ▸");
    ASSERT_NE(game->run(), nullptr);
    EXPECT_FALSE(menu().play_dialog);
    EXPECT_EQ(game->screen_key(), "game:select");
    // The whole save text is compared, so a field lost or altered on the way through the disk
    // fails here even if no screen shows it.
    EXPECT_EQ(game->run()->save_text(), saved);
}

// The title names the run waiting on disk under "LET'S PLAY!", and only while there is one.
TEST_F(MenuTest, TheTitleNamesTheRunInProgress) {
    // With no run on disk the line is not there at all, rather than there and empty.
    EXPECT_EQ(driver->find_name("run_line"), nullptr);
    tap("LET'S PLAY!  ▸");
    ASSERT_NE(game->run(), nullptr);
    // Night 3 and the Gambler's Set both differ from what a run started from the untouched menu
    // has, so the title can only get them from the save.
    session::SetUp::run(game->session()).s.ante = 3;
    session::SetUp::run(game->session()).s.set = "gambler";
    game->refresh();
    restart();
    EXPECT_TRUE(shows("Run in progress · Night 3 · Gambler's Set"));
    const auto* line = driver->find_name("run_line");
    const auto* play = driver->find_text("LET'S PLAY!  ▸");
    ASSERT_TRUE(line && play);
    // y grows downwards, so the greater y is the lower of the two.
    EXPECT_GT(line->global_rect().pos.y, play->global_rect().pos.y);
}

TEST_F(MenuTest, StartNewRunFromTheResumeDialogStartsAtOnce) {
    tap("LET'S PLAY!  ▸");
    // Holds the whole save text, not a seed alone. It is copied out because the run it came from
    // is replaced below.
    const auto first_seed = game->run()->save_text();
    // Going back to the menu does not end the run, so the next tap on "LET'S PLAY!" opens the
    // resume dialog instead of starting.
    game->set_view(screens::View::Menu);
    game->refresh();
    tap("LET'S PLAY!  ▸");
    ASSERT_TRUE(menu().play_dialog);
    tap("START NEW RUN");
    EXPECT_EQ(game->screen_key(), "game:select");
    EXPECT_NE(game->run()->save_text(), first_seed);
}

TEST_F(MenuTest, CancelAndTheShadeCloseTheDialog) {
    tap("LET'S PLAY!  ▸");
    game->set_view(screens::View::Menu);
    game->refresh();
    tap("LET'S PLAY!  ▸");
    tap("Cancel");
    EXPECT_FALSE(menu().play_dialog);
    tap("LET'S PLAY!  ▸");
    ASSERT_TRUE(menu().play_dialog);
    // This corner lies outside the dialog's panel, so the tap lands on the shade around it.
    driver->tap_at({5, 5});
    driver->advance(0.2f);
    EXPECT_FALSE(menu().play_dialog);
}

TEST_F(MenuTest, AFinishedRunOnDiskIsNotOffered) {
    tap("LET'S PLAY!  ▸");
    session::SetUp::run(game->session()).s.phase = Phase::Won;
    game->refresh();
    // Drops the run from memory after the refresh, so that the menu has only the disk to go by.
    // The won run there must not open the dialog: the next tap starts a new run at once.
    session::SetUp::put(game->session(), nullptr);
    game->set_view(screens::View::Menu);
    game->refresh();
    tap("LET'S PLAY!  ▸");
    EXPECT_FALSE(menu().play_dialog);
    EXPECT_EQ(game->screen_key(), "game:select");
}

TEST_F(MenuTest, LockedSetCannotBePickedAndSaysHowToUnlockIt) {
    auto* glass = button_of(text("Glass Set"));
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->disabled());
    EXPECT_TRUE(shows("Reach Night 4"));
    // The tap is made although the button is disabled, to show that the pick stays on the standard
    // set.
    tap("Glass Set");
    EXPECT_EQ(menu().pick_set, "standard");
    driver->long_press(text("Glass Set"), 0.5f);
    // Pressed and not yet released: the info panel is looked at while the finger is still down,
    // after 0.5 s.
    driver->press(text("Glass Set"));
    driver->advance(0.5f);
    ASSERT_NE(named("info"), nullptr);
    EXPECT_TRUE(shows("GLASS SET"));
    // The line break is part of what is looked for, so the unlock hint must start a line of its
    // own below other text.
    EXPECT_TRUE(shows_containing("\nUnlock: Reach Night 4"));
    // Lets go in the corner, away from the card, so that the release is not a tap on it.
    driver->release_at({5, 5});
    driver->advance(0.1f);
}

// A tap on a locked set or difficulty picks nothing and says what opens it.
TEST_F(MenuTest, ATapOnALockedCardSaysHowToUnlockIt) {
    tap("Glass Set");
    EXPECT_EQ(menu().pick_set, "standard");
    // "Locked · " belongs to the answer to a tap. The card itself carries the bare hint "Reach
    // Night 4".
    EXPECT_TRUE(shows("Locked · Reach Night 4"));
    tap("2  Bronze");
    EXPECT_EQ(menu().pick_level, 1);
    EXPECT_TRUE(shows("Locked · Win on Felt"));
}

TEST_F(MenuTest, LevelLongPressListsTheRulesItAdds) {
    driver->press(text("1  Felt"));
    driver->advance(0.5f);
    EXPECT_TRUE(shows("The standard game."));
    driver->release_at({5, 5});
    driver->advance(0.1f);
    driver->press(text("4  Gold"));
    driver->advance(0.5f);
    // The list adds up over the levels: Gold, the fourth, begins with the rule that Bronze, the
    // second, brought in.
    EXPECT_TRUE(shows_containing("• Every Point pays $1 less\n• Night targets are 10% higher"));
    EXPECT_TRUE(shows_containing("\n• Everything in the shop costs $1 more"));
    driver->release_at({5, 5});
    driver->advance(0.1f);
    // Locked levels say what opens them.
    EXPECT_TRUE(shows("Win on Felt"));
}

TEST_F(MenuTest, APickedTableNoLongerOpenStartsOnTheStandardTable) {
    // Written straight into the menu's state, since a tap cannot pick a locked table. On this
    // fresh profile "marked" is not open, so the start has to fall back to "standard".
    menu().pick_table = "marked";
    tap("LET'S PLAY!  ▸");
    EXPECT_EQ(game->run()->s.table, "standard");
}

TEST_F(MenuTest, TutorialRunIsNeverWritten) {
    tap("NEW HERE? PLAY THE TUTORIAL  ▸");
    ASSERT_NE(game->run(), nullptr);
    // The flag is optional, and a run without it counts as no tutorial.
    EXPECT_TRUE(game->run()->s.tutorial.value_or(false));
    EXPECT_EQ(game->screen_key(), "game:select");
    tap("PLAY");
    // PLAY is the step after which a normal run is found in the save with its new phase, so the
    // file is looked for only after it.
    EXPECT_FALSE(storage.files.contains("run.json"));
}

TEST_F(MenuTest, NavigationRow) {
    tap("HOW TO PLAY");
    EXPECT_EQ(game->view(), screens::View::Howto);
    // Each BACK has to land on the menu again, or the next control in the row could not be tapped.
    tap("BACK");
    tap("settings");
    EXPECT_EQ(game->view(), screens::View::Settings);
    EXPECT_EQ(game->back_of(screens::View::Settings), screens::View::Menu);
    tap("BACK");
    EXPECT_EQ(game->view(), screens::View::Menu);
}

// Gives the window a size for which game->_short() holds, as the test checks first.
class ShortMenuTest : public ScreenTest {
  protected:
    ShortMenuTest() : ScreenTest({360, 640}) {}
};

TEST_F(ShortMenuTest, ShortScreensDropTheSetTextAndKeepOneLevelLine) {
    EXPECT_TRUE(game->_short());
    EXPECT_FALSE(shows("Five plain dice. No surprises."));
    auto* level = dynamic_cast<ui::Label*>(text("Standard rules."));
    ASSERT_NE(level, nullptr);
    // A height under 24 stands for one line of words; a wrapped second line would make the label
    // taller.
    EXPECT_LT(level->size().y, 24);
}

// The whole menu stands inside the window, the tutorial offer, the table row and the record line
// included: the roomy form where there is height for it, else the compact one. 360 × 779 is what
// a 272 × 589 phone lays out in.
struct MenuFit {
    glm::vec2 window;
    // Whether the set's description is expected on the menu. The test takes that text as the sign
    // of the roomy form.
    bool roomy;
};

class MenuFitTest : public ScreenTest, public ::testing::WithParamInterface<MenuFit> {
  protected:
    MenuFitTest() : ScreenTest(GetParam().window) {}
    // Opens a second table ahead of the start, so the table row is there from the first layout and
    // takes its share of the height.
    void before_start() override { unlock_table(*meta, "shortnight"); }
};

TEST_P(MenuFitTest, TheWholeMenuFitsTheWindow) {
    ASSERT_TRUE(shows("NEW HERE? PLAY THE TUTORIAL  ▸"));
    ASSERT_TRUE(shows("TABLE"));
    // Compared for equality, so a compact menu that keeps the description fails just as a roomy
    // one that drops it.
    EXPECT_EQ(shows("Five plain dice. No surprises."), GetParam().roomy);
    const auto record = driver->find_all_containing("Wins 0");
    ASSERT_EQ(record.size(), 1u);
    // The record line must end at least 8 above the bottom edge: at 632 or higher up in a window
    // 640 high.
    EXPECT_LE(record[0]->global_rect().end().y, GetParam().window.y - 8);
    EXPECT_LE(text("LET'S PLAY!  ▸")->global_rect().end().y, record[0]->global_rect().pos.y);
    // The ways to the other views read as one row: one size of words, however they had to shrink.
    const float size = button_of(text("TUTORIAL"))->font_size();
    for (const char* nav : {"HOW TO PLAY", "COLLECTION"})
        EXPECT_EQ(button_of(text(nav))->font_size(), size) << nav;
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuFitTest,
                         ::testing::Values(MenuFit{{390, 844}, true}, MenuFit{{360, 779}, false},
                                           MenuFit{{360, 700}, false}, MenuFit{{360, 640}, false}));

// The mark of a picked card keeps clear of the card's words, on the roomy and the compact menu.
class MenuCardTest : public ScreenTest, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    MenuCardTest() : ScreenTest(GetParam()) {}
};

// Where a label's words are drawn: its text's own width, not the width it was given.
gfx::Rect words_of(ui::Label* l) {
    const gfx::Rect r = l->global_rect();
    float w = 0;
    // The widest line decides the width. A label without a font counts as having no width.
    for (const auto& line : l->lines())
        w = std::max(w, l->font() ? l->font()->measure(line, l->font_size()) : 0);
    // Any alignment but Begin is treated as centred. A label at x 10, 100 wide, whose widest line
    // is 60, has its words start at 10 + (100 - 60) / 2 = 30.
    const float x = l->h_align() == ui::Align::Begin ? r.pos.x : r.pos.x + (r.size.x - w) / 2;
    return {{x, r.pos.y}, {w, r.size.y}};
}

// The gap widens the test sideways only; up and down the rectangles must really share some height.
// With a gap of 4, an edge at 50 and a neighbour starting at 53 overlap, since 53 < 54, but one
// starting at 54 does not.
bool overlap(const gfx::Rect& a, const gfx::Rect& b, float gap) {
    return a.pos.x < b.end().x + gap && b.pos.x < a.end().x + gap && a.pos.y < b.end().y &&
           b.pos.y < a.end().y;
}

TEST_P(MenuCardTest, APickedCardsMarkKeepsClearOfItsWords) {
    meta->profile().maxLevel = 6;
    // Set in the menu's state instead of by a tap, so the refresh below is needed for the card to
    // show its mark.
    menu().pick_level = 5;  // the longest name of a level
    game->refresh();
    driver->advance(0.3f);
    for (const char* card : {"Standard Set", "5  Platinum"}) {
        SCOPED_TRACE(card);
        ui::Control* b = named(card);
        ASSERT_NE(b, nullptr);
        ui::Control* mark = nullptr;
        std::vector<ui::Label*> words;
        // A std::function, because the lambda has to call itself for the children.
        std::function<void(ui::Control*)> walk = [&](ui::Control* c) {
            if (c->name == "mark") mark = c;
            // A label directly inside the mark is part of the mark and would always overlap it, so
            // it is left out.
            if (auto* l = dynamic_cast<ui::Label*>(c); l && c->parent()->name != "mark") words.push_back(l);
            for (const auto& k : c->children()) walk(k.get());
        };
        walk(b);
        ASSERT_NE(mark, nullptr);
        // The exact count keeps the loop below from passing because the walk found no words to
        // check.
        ASSERT_EQ(words.size(), 2u);
        for (auto* w : words) EXPECT_FALSE(overlap(words_of(w), mark->global_rect(), 4)) << w->text();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuCardTest, ::testing::Values(glm::vec2{390, 844}, glm::vec2{360, 640}));

// Every table's words are read whole in the picker; on a low window the list scrolls inside a
// frame that stays in the window.
class TablePickerTest : public ScreenTest, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    TablePickerTest() : ScreenTest(GetParam()) {}
    // Opens every table but the standard one, which is open from the start, so the picker is
    // tested with no table locked.
    void before_start() override {
        for (std::string_view id : tumbra::Data::TABLE_ORDER)
            if (id != "standard") unlock_table(*meta, id);
    }
};

TEST_P(TablePickerTest, EveryTablesWordsAreReadWhole) {
    menu().table_dialog = true;
    game->refresh();
    driver->advance(0.5f);
    // The list is reached through its content: the scroll container is the parent of the named
    // column of choices.
    auto* list = dynamic_cast<ui::ScrollContainer*>(named("choices.table_dialog")->parent());
    ASSERT_NE(list, nullptr);
    const gfx::Rect view = list->global_rect();
    EXPECT_GE(view.pos.y, 0.0f);
    EXPECT_LE(view.end().y, GetParam().y);
    // Of the three windows only the one 520 high is below 600. There the list must have room to
    // scroll; at 640 and 844 it must have none.
    const float low = GetParam().y < 600 ? 1.0f : 0.0f;
    EXPECT_EQ(list->scroll_room().y > 0, low > 0)
        << "the list scrolls only when the window is too low for it";
    for (std::string_view id : tumbra::Data::TABLE_ORDER) {
        const auto* table = tumbra::Data::table(id);
        SCOPED_TRACE(table->name);
        auto* desc = dynamic_cast<ui::Label*>(text(table->desc));
        ASSERT_NE(desc, nullptr);
        std::string joined;
        // Joins the wrapped lines with single spaces. Only if no word was cut or dropped does this
        // give back the table's whole description.
        for (const auto& line : desc->lines()) joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, table->desc);
        EXPECT_LE(words_of(desc).end().x, desc->global_rect().end().x + 0.5f);
    }
    // Far more than the list can scroll, to get to its very end. Cancel must then lie inside the
    // frame, and also where there is nothing to scroll.
    list->set_scroll_v(1e6f);
    driver->settle();
    EXPECT_LE(text("Cancel")->global_rect().end().y, view.end().y + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Windows, TablePickerTest,
                         ::testing::Values(glm::vec2{390, 844}, glm::vec2{360, 640}, glm::vec2{360, 520}));

}  // namespace
