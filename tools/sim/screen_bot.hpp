#pragma once
// A bot that plays whole runs through the real screens, headless, the way a player does: it finds
// controls by the names the coach points at and by the texts they show, and taps, long-presses
// and drags them. It waits for score replays and slams by moving the clock on, now and then
// starts the program again from the files on disk (sometimes after damaging them), and checks
// after every action that the game is sound (screen_checks.hpp). Its holds and boxes are the
// rules bot's (bot.hpp); its other choices come from a generator of its own, so a seed plays the
// same taps every time.
//   HeadlessGame game;
//   ScreenBot bot(game, {});
//   ScreenRunRecord r = bot.play(7);    // one run dealt from seed 7, from the title menu
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/run.hpp"
#include "sim/headless_game.hpp"
#include "sim/screen_checks.hpp"

namespace tumbra::sim {

struct ScreenOptions {
    Int runs = 10;
    Int seed = 1;  // run i is dealt from seed + i
    std::string set = "standard";
    int level = 1;
    std::string table = "standard";
    glm::vec2 window{390, 844};
    int text_size = 100;  // the player's text size, in percent
    // Per action: the program starts again from its files; a restart damages a file first.
    double restart_chance = 0.004;
    double damage_chance = 0.25;
    // Per action on a screen that offers them: a look at the build, settings, collection or how-to.
    double side_trip_chance = 0.01;
    bool tutorial = true;    // the first run of a fresh profile is the tutorial
    Int endless_nights = 1;  // Nights played past a win
    Int max_actions = 8000;  // per run; a run still going then is cut short
    // When set, the recording of each run that ends is copied into this folder.
    std::string recordings;
    int speed = 1;  // the game speed setting the bot plays at
};

struct WorstFrame {
    double ms = 0;    // the longest frame seen
    Int actions = 0;  // actions of this kind watched
};

// Watches the frames each action takes, as a window drawing them would: begun as the action
// starts, told each frame, ended with the action's kind once the screen is still.
class FrameWatch {
  public:
    virtual ~FrameWatch() = default;
    virtual void begin() = 0;
    virtual void frame(ui::Ui& ui) = 0;
    // "roll", "score and replay", "pack tear", "open <screen>", "restart" or "other".
    virtual void end(const std::string& kind) = 0;
    // The longest frame of each kind of action so far.
    virtual const std::map<std::string, WorstFrame>& worst() const = 0;
};

struct ScreenRunRecord {
    Int seed = 0;
    bool won = false;
    bool cut = false;       // the action budget ran out
    bool tutorial = false;  // the tutorial was played first
    Int ante = 0;           // the Night reached
    Int actions = 0;
    Int restarts = 0;
    Int damaged = 0;                       // restarts from a damaged file
    Int points = 0;                        // Points entered, the tutorial's aside
    double clock = 0;                      // seconds of the platform's clock the run took
    std::optional<ScreenFailure> failure;  // the first check that failed; the run stops there
    // Layout faults (warnings, controls outside the window), each with the actions that led to
    // it; the run goes on past them.
    std::vector<ScreenFailure> layout;
};

class ScreenBot {
  public:
    ScreenBot(HeadlessGame& game, ScreenOptions options, FrameWatch* watch = nullptr);

    // Plays one run dealt from `seed`, from the title menu to its end (lost, or won and played
    // on for the endless Nights), then leaves it on the title menu.
    ScreenRunRecord play(Int seed);
    // Screens entered, by name ("menu", "select", "play", ...), over every run played.
    const std::map<std::string, Int>& visits() const { return visits_; }

  private:
    // --- moves (screen_bot_moves.cpp): one action on the screen showing
    void move();
    void on_tutorial();
    void on_menu();
    void on_select();
    void on_play();
    void use_trick();
    void score_tap(const std::string& cell);
    void on_cleared();
    void on_shop();
    void on_pack();
    void on_apply();
    void on_alley();
    void on_end();
    void on_build();
    void on_settings();
    void on_aside();  // collection and how-to: a look down the page, then back
    void side_trip();

    // --- actions (screen_bot.cpp): each is recorded, then checked
    bool tap(const std::string& what);  // a coach target's name, a control's name or its text
    bool tap(ui::Control* c, const std::string& what);
    void long_press(ui::Control* c, const std::string& what);
    void drag_page(float dy);
    // Empties the focused text field and types the text into it.
    void type_code(const std::string& text);
    void restart(bool damage);
    ui::Control* find(const std::string& what);
    // Brings a control inside a scroll page into view by dragging the page.
    void into_view(ui::Control* c);
    // Moves the clock on until the replay and the slams are over and the screen is still.
    void wait();
    // The action's kind: "score and replay" when it scored, else by what was tapped.
    void after_action(const char* kind = nullptr);
    void begin_action();
    void fail(const std::string& what);

    bool chance(double p);
    Int below(Int n);
    const Run* run() const;

    HeadlessGame& game_;
    ScreenOptions options_;
    FrameWatch* watch_;
    ScreenChecks checks_;
    std::mt19937_64 rng_;
    std::map<std::string, Int> visits_;
    std::string last_screen_;
    ScreenRunRecord record_;
    std::vector<std::string> actions_;
    // The platform's clock at the last look (it starts again with every program), and the
    // Point last seen.
    double clock_mark_ = 0;
    Int point_seen_ = -1;
    void add_clock();
    void keep_settings();
    Int seed_ = 0;
    bool started_ = false;         // this run has been dealt
    bool tutorial_tried_ = false;  // once a session
    bool plain_deal_ = false;      // the profile lost what the options need
    bool done_ = false;            // this run is over and left
    std::size_t shop_next_ = 0;    // the next offer to consider on this visit of the shop
    int restocks_ = 0;             // on this visit
    int apply_tries_ = 0;          // faces tried for the face waiting
    int stalled_ = 0;              // moves in a row that changed nothing
    bool rail_tried_ = false;
    bool alley_dealt_ = false;
    // The dice tapped for this roll (a die that will not hold is not tapped again).
    std::string hold_roll_;
    std::set<std::size_t> held_tapped_;
};

}  // namespace tumbra::sim
