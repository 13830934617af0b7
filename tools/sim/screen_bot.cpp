// The screen bot's actions and its loop: every tap, long press, drag and restart is recorded,
// the clock moves on until the screen is still, and the checks run.
#include "sim/screen_bot.hpp"

#include <algorithm>

#include "gfx/draw_list.hpp"
#include "screens/coach/coach.hpp"
#include "session/actions.hpp"
#include "ui/scroll_container.hpp"

namespace tumbra::sim {
namespace {

constexpr float STEP = 1.0f / 30.0f;   // the frames the bot lets pass while it waits
constexpr float SETTLE = 0.12f;        // after every action: the entrance and the layout checks
constexpr float LONGEST_WAIT = 60.0f;  // a replay ends long before this
constexpr float STILL_WAIT = 6.0f;     // slams and entrances are over by then
constexpr float SLAM_GAP = 1.5f;       // a still screen may wait this long for the next slam

// A run.json cut off in the middle, and a profile whose fields hold the wrong kinds of value.
std::string truncated(const std::string& text) {
    return text.substr(0, text.size() / 2);
}
constexpr const char* WRONG_TYPES =
    R"({"wins": "many", "bestAnte": [1], "maxLevel": {"x": 2}, "comps": 7, "settings": "loud", "tips": null})";

}  // namespace

ScreenBot::ScreenBot(HeadlessGame& game, ScreenOptions options, FrameWatch* watch)
    : game_(game), options_(std::move(options)), watch_(watch), checks_(game) {}

bool ScreenBot::chance(double p) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p;
}

Int ScreenBot::below(Int n) {
    return n <= 1 ? 0 : std::uniform_int_distribution<Int>(0, n - 1)(rng_);
}

const Run* ScreenBot::run() const {
    return game_.main().run();
}

ScreenRunRecord ScreenBot::play(Int seed) {
    seed_ = seed;
    rng_.seed(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 1);
    record_ = {};
    record_.seed = seed;
    actions_.clear();
    started_ = done_ = plain_deal_ = false;
    apply_tries_ = stalled_ = restocks_ = 0;
    shop_next_ = 0;
    rail_tried_ = alley_dealt_ = false;
    last_screen_.clear();
    clock_mark_ = game_.driver().ui().real_now();
    point_seen_ = -1;
    while (!done_ && !record_.failure) {
        if (record_.actions >= options_.max_actions) {
            record_.cut = true;
            break;
        }
        move();
    }
    add_clock();
    return record_;
}

void ScreenBot::add_clock() {
    const double now = game_.driver().ui().real_now();
    record_.clock += now - clock_mark_;
    clock_mark_ = now;
}

ui::Control* ScreenBot::find(const std::string& what) {
    if (ui::Control* c = game_.main().marked(what); c && c->visible_in_tree()) return c;
    if (ui::Control* c = game_.driver().find_name(what)) return c;
    return game_.driver().find_text(what);
}

bool ScreenBot::tap(const std::string& what) {
    ui::Control* c = find(what);
    if (!c) return false;
    return tap(c, what);
}

bool ScreenBot::tap(ui::Control* c, const std::string& what) {
    into_view(c);
    if (record_.failure) return false;
    actions_.push_back("tap " + what);
    begin_action();
    game_.driver().tap(c);
    after_action();
    return true;
}

void ScreenBot::long_press(ui::Control* c, const std::string& what) {
    into_view(c);
    if (record_.failure) return;
    actions_.push_back("long-press " + what);
    const bool coached = game_.main().coach().active();  // the coach's peek step moves on
    const auto before = checks_.snapshot();
    begin_action();
    game_.driver().long_press(c);
    after_action();
    // A peek never taps what it looks at.
    if (!record_.failure && !coached && checks_.snapshot() != before)
        fail("a long press on " + what + " changed the game");
}

void ScreenBot::drag_page(float dy) {
    auto* page = game_.main().active_scroll;
    if (!page || !page->visible_in_tree()) return;
    actions_.push_back("drag the page " + std::to_string(static_cast<int>(dy)));
    begin_action();
    game_.driver().drag(page, {0, dy});
    after_action();
}

// A control below the fold of a scroll page: the page is dragged until the control's centre shows.
void ScreenBot::into_view(ui::Control* c) {
    ui::ScrollContainer* page = nullptr;
    for (ui::Control* p = c->parent(); p && !page; p = p->parent())
        page = dynamic_cast<ui::ScrollContainer*>(p);
    if (!page) return;
    for (int tries = 0; tries < 8; ++tries) {
        game_.driver().settle();
        const gfx::Rect view = page->global_rect(), r = c->global_rect();
        const float at = r.pos.y + r.size.y / 2, top = view.pos.y + 8, bottom = view.pos.y + view.size.y - 8;
        if (at >= top && at <= bottom) return;
        // A gentle drag (the fling carries it a little further), never more than the view's height.
        const float dy =
            std::clamp((view.pos.y + view.size.y / 2 - at) * 0.6f, -view.size.y / 2, view.size.y / 2);
        drag_page(dy);
        if (record_.failure) return;
    }
    fail("a drag of the page never brings " + (c->name.empty() ? std::string(c->text()) : c->name) +
         " into view");
}

void ScreenBot::type_code(const std::string& text) {
    actions_.push_back("type " + text);
    begin_action();
    auto& ui = game_.driver().ui();
    for (int i = 0; i < 24; ++i) ui.typed({ui::TypedKind::Erase, {}});
    ui.typed({ui::TypedKind::Text, text});
    after_action();
}

void ScreenBot::restart(bool damage) {
    if (damage) {
        auto& files = game_.storage.files;
        const bool run_file = chance(0.5) && files.count(std::string(Meta::RUN_FILE));
        const std::string name(run_file ? Meta::RUN_FILE : Meta::PROFILE_FILE);
        const std::string text = run_file ? truncated(files[name]) : WRONG_TYPES;
        files[name] = text;
        files.erase(name + ".unreadable.1");  // the check looks for this damage's own copy
        checks_.damaged(name, text);
        actions_.push_back(run_file ? "cut run.json in half"
                                    : "write meta.json with values of the wrong types");
        ++record_.damaged;
    }
    actions_.push_back("restart");
    ++record_.restarts;
    add_clock();
    begin_action();
    game_.launch();
    clock_mark_ = game_.driver().ui().real_now();
    checks_.launched();
    keep_settings();
    last_screen_.clear();
    after_action("restart");
}

// A profile rebuilt from a damaged file has the default settings again: the player sets the game
// speed and the text size back, or the runs after it would be measured at another speed or size.
void ScreenBot::keep_settings() {
    const auto keep = [this](tumbra::SettingKey key, int value) {
        if (game_.meta().value(key) != value)
            game_.main().act(session::SetSetting{std::string(key.text()), value});
    };
    keep("speed", options_.speed);
    keep("text_size", options_.text_size);
}

// The waits are seconds of the game's clock, as a player waits for what moves: at a higher game
// speed the same wait takes less of the platform's clock.
void ScreenBot::wait() {
    auto& main = game_.main();
    auto& driver = game_.driver();
    const float step = STEP * 3;
    const float real = 1.0f / static_cast<float>(std::max(1, options_.speed));
    float waited = 0;
    while (main.busy() && waited < LONGEST_WAIT) {
        driver.advance(step * real, step * real);
        waited += step;
    }
    if (main.busy()) return fail("the replay never ended");
    // Then until nothing moves but the ambience and no slam waits for its slot: the slams have
    // gone and their screen is built.
    driver.advance(SETTLE * real, STEP * real);
    auto& ui = driver.ui();
    const auto pending = [&ui] {
        const auto due = ui.next_timer_due();
        return ui.motion_on_game_clock() == ui::Ui::Motion::Moving || (due && *due - ui.now() < SLAM_GAP);
    };
    for (waited = 0; pending() && waited < STILL_WAIT; waited += step)
        driver.advance(step * real, step * real);
}

void ScreenBot::begin_action() {
    if (watch_) watch_->begin();
}

void ScreenBot::after_action(const char* kind) {
    ++record_.actions;
    const double t0 = game_.driver().ui().real_now();
    wait();
    if (const double d = game_.driver().ui().real_now() - t0; getenv("BOTDBG"))
        fprintf(stderr, "%.2f %s\n", d, actions_.back().c_str());
    if (record_.failure) return;
    // What a frame would draw: the toolkit's whole draw list, as the real window makes it.
    gfx::DrawList list;
    game_.driver().ui().draw(list);
    auto& main = game_.main();
    if (main.run() && !main.run()->s.tutorial.value_or(false)) {
        const S& s = main.run()->s;
        record_.ante = s.ante;
        if (const Int point = s.ante * 3 + s.blind; point != point_seen_) {
            point_seen_ = point;
            ++record_.points;
        }
    }
    const std::string screen = main.screen_key();
    const bool opened = screen != last_screen_;
    if (opened) {
        ++visits_[main.screen_name()];
        last_screen_ = screen;
    }
    if (watch_) {
        const std::string& last = actions_.back();
        watch_->end(kind                         ? kind
                    : last == "tap roll"         ? "roll"
                    : last == "tap TEAR IT OPEN" ? "pack tear"
                    : opened                     ? "open " + std::string(main.screen_name())
                                                 : "other");
    }
    for (auto& warning : checks_.layout_faults())
        record_.layout.push_back({seed_, std::move(warning), actions_});
    const std::string fault = checks_.after_action();
    if (!fault.empty()) fail(fault);
}

void ScreenBot::fail(const std::string& what) {
    if (record_.failure) return;
    record_.failure = ScreenFailure{seed_, what, actions_};
}

}  // namespace tumbra::sim
