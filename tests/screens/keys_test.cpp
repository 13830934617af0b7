// The keys: each does what its tap does, through the same handlers; the box cursor's moves over
// the card; the keys' part of the how-to, shown once a key has been pressed.
#include "coach_fixture.hpp"
#include "play_fixture.hpp"
#include "screens/play/card_cursor.hpp"

namespace {

using platform::Key;
using screens::CursorMove;

// Where a case starts: the play screen of a fresh First Point, the Night before it, the shop
// after it, or the title menu.
enum class Start { Play, Night, Shop, Menu };

class KeysTest : public PlayTest {
  protected:
    // A fresh profile each time: what one way unlocks must not be spent for the other.
    void begin(Start where) {
        storage.files.clear();
        restart();
        if (where == Start::Menu) return;
        if (where == Start::Play) return show_play();
        show_play([where](tumbra::Run& r) {
            r.s.phase = where == Start::Night ? tumbra::Phase::Select : tumbra::Phase::Shop;
        });
    }
    // Everything a press can change: the screen, the run as saved, the picked box, the last toast.
    std::string seen() {
        std::string s = game->screen_key() + "|" + (game->run() ? game->run()->save_text() : "");
        if (game->screen_id() == screens::ScreenId::Play) s += "|" + choices().selected;
        return s + "|" + (game->recent_toasts.empty() ? "" : game->recent_toasts.front().text);
    }
    void press(Key k) {
        game->key(k);
        driver->advance(0.3f);
    }
    ui::Control* frame() { return named("cursor"); }
    std::string framed_box() {
        ui::Control* f = frame();
        return f && f->parent() ? f->parent()->name : "";
    }
};

TEST_F(KeysTest, EveryKeyDoesWhatItsTapDoes) {
    struct Case {
        const char* what;
        Start start;
        std::vector<Key> keys;
        std::vector<std::string> taps;  // texts, names or "die:N"
    };
    const std::vector<Case> cases = {
        {"Space rolls", Start::Play, {Key::Space}, {"roll"}},
        {"1 holds the first die", Start::Play, {Key::Digit1}, {"die:0"}},
        {"5 holds the fifth die", Start::Play, {Key::Digit5}, {"die:4"}},
        {"3 twice holds and releases", Start::Play, {Key::Digit3, Key::Digit3}, {"die:2", "die:2"}},
        {"6 with five dice does nothing", Start::Play, {Key::Digit6}, {}},
        {"a roll then a hold", Start::Play, {Key::Space, Key::Digit2}, {"roll", "die:1"}},
        {"Enter picks the box under the cursor", Start::Play, {Key::Right, Key::Enter}, {"box:n2"}},
        {"Enter twice scores it", Start::Play, {Key::Down, Key::Enter, Key::Enter}, {"box:n4", "box:n4"}},
        {"Enter after a tap scores the tapped box",
         Start::Play,
         {Key::Enter, Key::Enter},
         {"box:n1", "box:n1"}},
        {"B opens the build", Start::Play, {Key::B}, {"BUILD"}},
        {"H opens the how-to", Start::Play, {Key::H}, {"?"}},
        {"? opens the how-to", Start::Play, {Key::Question}, {"?"}},
        {"B on the Night", Start::Night, {Key::B}, {"BUILD"}},
        {"B in the shop", Start::Shop, {Key::B}, {"BUILD"}},
        {"H on the title", Start::Menu, {Key::H}, {"HOW TO PLAY"}},
        {"Space on the title does nothing", Start::Menu, {Key::Space}, {}},
        {"arrows alone change nothing", Start::Play, {Key::Down, Key::Left, Key::Up}, {}},
        {"Enter on a die holds it", Start::Play, {Key::Right, Key::Up, Key::Enter}, {"die:2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.start);
        for (const auto& t : c.taps) {
            if (t.starts_with("die:"))
                tap_die(std::stoi(t.substr(4)));
            else
                tap(t);
        }
        wait_replay();
        const std::string by_taps = seen();

        begin(c.start);
        for (Key k : c.keys) press(k);
        wait_replay();
        EXPECT_EQ(seen(), by_taps);
    }
}

TEST_F(KeysTest, EscapeGoesBackAsBackDoes) {
    show_play();
    press(Key::H);
    ASSERT_EQ(game->view(), screens::View::Howto);
    game->back();
    driver->advance(0.3f);
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Play);
    press(Key::B);
    ASSERT_EQ(game->view(), screens::View::Build);
    game->back();
    driver->advance(0.3f);
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Play);
}

TEST_F(KeysTest, AKeyReachesNothingATapCouldNot) {
    show_play();
    // The info pop-up takes the first key, as a release takes it away.
    game->_die_info(0);
    ASSERT_TRUE(game->info_open());
    press(Key::B);
    EXPECT_FALSE(game->info_open());
    EXPECT_EQ(game->view(), screens::View::Game);
    // During a replay the roll and the dice answer nothing, as their taps do.
    tap_box("n1");
    tap_box("n1");
    ASSERT_TRUE(game->busy());
    const auto before = run().s.rerollsUsed;
    press(Key::Space);
    press(Key::Digit1);
    EXPECT_EQ(run().s.rerollsUsed, before);
    EXPECT_FALSE(run().s.dice[0].held);
}

TEST(CardCursor, MovesOverTheCardAndTheDiceWrappingSidewaysAndStoppingAtTheEnds) {
    struct Case {
        std::string_view from;
        CursorMove move;
        int dice;
        std::string_view to;
    };
    const Case cases[] = {
        {"n1", CursorMove::Right, 5, "n2"},
        {"n3", CursorMove::Right, 5, "n4"},  // on to the next row
        {"yatzy", CursorMove::Right, 5, "n1"},
        {"n1", CursorMove::Left, 5, "yatzy"},  // round the ends
        {"chance", CursorMove::Left, 5, "n6"},
        {"yatzy", CursorMove::Down, 5, "yatzy"},  // the bottom stays
        {"n2", CursorMove::Down, 5, "n5"},
        {"n4", CursorMove::Down, 5, "chance"},
        {"n6", CursorMove::Down, 5, "pair"},
        {"chance", CursorMove::Up, 5, "n4"},
        {"pair", CursorMove::Up, 5, "n6"},
        {"four", CursorMove::Down, 5, "yatzy"},
        {"yatzy", CursorMove::Up, 5, "four"},
        {"", CursorMove::Down, 5, "n1"},
        {"nothing", CursorMove::Left, 5, "n1"},
        // Up from the top row onto the die under the box's middle, and back down.
        {"n1", CursorMove::Up, 5, "die:0"},
        {"n2", CursorMove::Up, 5, "die:2"},
        {"n3", CursorMove::Up, 6, "die:5"},
        {"n1", CursorMove::Up, 0, "n1"},  // no dice: the top stays
        {"die:0", CursorMove::Down, 5, "n1"},
        {"die:3", CursorMove::Down, 5, "n3"},
        {"die:2", CursorMove::Up, 5, "die:2"},
        {"die:4", CursorMove::Right, 5, "die:0"},
        {"die:0", CursorMove::Left, 6, "die:5"},
        {"die:5", CursorMove::Left, 5, "n1"},  // a die gone
    };
    for (const auto& c : cases)
        EXPECT_EQ(screens::cursor_move(c.from, c.move, c.dice), c.to)
            << c.from << " " << static_cast<int>(c.move) << " with " << c.dice << " dice";
    // Right from the first box visits every box once before coming back.
    std::set<std::string> seen;
    std::string at = "n1";
    do {
        EXPECT_TRUE(seen.insert(at).second) << at;
        at = screens::cursor_move(at, CursorMove::Right, 5);
    } while (at != "n1");
    EXPECT_EQ(seen.size(), 15u);
}

TEST_F(KeysTest, TheCursorShowsOnlyOnceAKeyIsPressedAndMovesWithoutARebuild) {
    show_play();
    tap_die(0);
    EXPECT_EQ(frame(), nullptr);
    press(Key::Digit2);
    EXPECT_EQ(framed_box(), "cell:n1");
    ui::Control* page = named("play");
    press(Key::Right);
    press(Key::Down);
    EXPECT_EQ(framed_box(), "cell:n5");
    EXPECT_EQ(named("play"), page) << "the screen was built again";
    // A rebuild keeps it where it is, and a tap on a box brings it there.
    press(Key::Digit2);
    EXPECT_EQ(framed_box(), "cell:n5");
    tap_box("pair");
    EXPECT_EQ(framed_box(), "cell:pair");
    // Up off the card the frame goes round a die.
    for (int i = 0; i < 5; ++i) press(Key::Up);
    EXPECT_EQ(play().cursor(), "die:4");
    EXPECT_EQ(frame()->parent(), game->dice_nodes[4]);
}

TEST_F(KeysTest, TheHowToShowsTheKeysOnlyOnceAKeyIsPressed) {
    tap("HOW TO PLAY");
    EXPECT_FALSE(shows("KEYS"));
    tap("BACK");
    press(Key::H);
    ASSERT_EQ(game->view(), screens::View::Howto);
    EXPECT_TRUE(shows("KEYS"));
    for (const char* k : {"Space", "1 – 6", "Arrows", "Enter", "B", "H or ?", "Escape"})
        EXPECT_TRUE(shows(k)) << k;
    // It stays for the rest of the game.
    tap("BACK");
    tap("HOW TO PLAY");
    EXPECT_TRUE(shows("KEYS"));
}

using KeysInTheTutorial = CoachTest;

TEST_F(KeysInTheTutorial, OnlyTheKeysOfWhatTheCoachAsksGetThrough) {
    start_tutorial();
    while (coach().active() && def().do_ != "hold") perform();
    ASSERT_EQ(def().arg, "0,1");
    const int step = tstep();
    // The build, the how-to and the third die lie outside the spotlight: their taps are held back.
    for (Key k : {Key::B, Key::H, Key::Digit3, Key::Space}) game->key(k);
    driver->advance(0.3f);
    EXPECT_EQ(game->view(), screens::View::Game);
    EXPECT_FALSE(game->run()->s.dice[2].held);
    EXPECT_EQ(game->run()->s.rerollsUsed, 0);
    // The dice it points at hold, the step moves on to the roll, and Space rolls.
    game->key(Key::Digit1);
    settle();
    game->key(Key::Digit2);
    settle();
    EXPECT_TRUE(game->run()->s.dice[0].held);
    EXPECT_TRUE(game->run()->s.dice[1].held);
    ASSERT_EQ(def().do_, "roll");
    EXPECT_EQ(tstep(), step + 1);
    game->key(Key::Space);
    settle();
    EXPECT_EQ(game->run()->s.rerollsUsed, 1);
    EXPECT_EQ(tstep(), step + 2);
}

}  // namespace
