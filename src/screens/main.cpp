#include "screens/main.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "art/art.hpp"
#include "meta/meta.hpp"
#include "screens/coach/coach.hpp"
#include "session/sound.hpp"
#include "ui/theme.hpp"
#include "ui/tween.hpp"

namespace screens {

Main::Main(ui::Ui& ui, platform::Platform& platform, tumbra::Meta& meta, Sound& sound)
    : ui_(ui),
      platform_(platform),
      meta_(meta),
      sound_(sound),
      session_(meta),
      kit_(std::make_unique<Kit>(*this)) {
    session_.set_feedback(&sound_,
                          [this](const std::string& kind, const std::string& arg) { _tut(kind, arg); });
}

// The window may go on without this Main (tests make several over one window): everything it put
// there goes with it, and with those controls every timer, tween and deferred call they own.
Main::~Main() {
    ui_.input_hook = nullptr;
    for (int layer : {0, MOMENTS_LAYER, FINISHING_LAYER, COACH_LAYER, INFO_LAYER, TOAST_LAYER})
        ui_.layer(layer)->remove_all_children();
    ui::theme().text_scale = 1;
    use_high_contrast(false);
}

void Main::start() {
    ui::theme().font = art::art().font();
    ui::theme().font_size = T_B;
    sound_.setup_buses();
    meta_.follow_system("motion", platform_.prefers_reduced_motion());
    build_layers();
    // An end screen the player had not left when the game stopped comes back.
    if (session_.resume_shown_end()) view_ = View::Game;
    refresh();
}

std::string Main::screen_key() const {
    if (view_ == View::Game && run()) return "game:" + std::string(phase_word(run()->s.phase));
    return std::string(text(view_));
}

ScreenId Main::screen_id() const {
    // A view shows its own screen; the build needs a run, and without one the title shows.
    const std::optional<ScreenId> own = screen_for_view(view_);
    if (own && (view_ != View::Build || run())) return *own;
    if (!run()) return ScreenId::Menu;
    const auto& s = run()->s;
    const ScreenId shown = screen_for_phase(s.phase).value_or(ScreenId::End);
    // An open pack and a face waiting to be applied come before the shop and the Back Alley.
    if (shown == ScreenId::Shop && !s.pack.empty()) return ScreenId::Pack;
    if ((shown == ScreenId::Shop || shown == ScreenId::Alley) && !s.pending.empty() && !apply_hidden)
        return ScreenId::Apply;
    return shown;
}

Screen& Main::screen(ScreenId id) {
    if (screens_.empty()) screens_.resize(static_cast<std::size_t>(screen_count()));
    auto& slot = screens_[static_cast<std::size_t>(id)];
    if (!slot) slot = make_screen(id, *this);
    return *slot;
}

void Main::go(View v, View back) {
    back_[v] = back;
    view_ = v;
    refresh();
}

void Main::go_back() {
    const View to = back_of(view_);
    back_.erase(view_);
    view_ = to;
    refresh();
}

void Main::back() {
    if (busy() || coach_->active()) return;
    if (info_open()) return _hide_info();
    if (screen(screen_id()).back_pressed()) return;
    // The build's way out is always back to the game, whichever screen opened it.
    if (view_ == View::Build) return go(View::Game);
    if (view_ != View::Menu && view_ != View::Game) go_back();
}

void Main::start_tutorial() {
    session_.act(session::StartTutorial{});
    go(View::Game);
}

View Main::back_of(View v) const {
    const auto it = back_.find(v);
    return it == back_.end() ? View::Menu : it->second;
}

void Main::refresh() {
    active_scroll = nullptr;
    // Every text of the screen built below is drawn at the player's text size.
    ui::theme().text_scale = static_cast<float>(meta_.value("text_size")) / 100.0f;
    use_high_contrast(meta_.setting("contrast"));
    apply_motion();
    meta_.set_today(platform_.utc_day());
    // A rebuild shows the run as it is now, also where it was set by hand (a test's set-up).
    if (run()) run()->eval_cache.mark_stale();
    place_column();
    const std::string key = screen_key();
    const ScreenId id = screen_id();
    _fresh_screen = key != _last_screen;
    if (_fresh_screen) {
        _last_screen = key;
        checks_.forget();  // a screen entered anew is not compared with its last visit
        scroll_memory.erase(key);
        // The entrance: from transparent and 6 pixels low, into place.
        screen_area_->modulate.a = 0;
        screen_area_->translation = {0, 6};
        auto t = ui_.tween(screen_area_);
        t->set_parallel();
        t->property(ui::props::opacity(screen_area_), 1.0f, 0.16f);
        t->property(ui::props::translation(screen_area_), glm::vec2(0.0f), 0.16f)
            .trans(ui::Trans::Quad)
            .ease(ui::Ease::Out);
    }
    // The game's music plays under the game and its build; every other view is the title's.
    const bool menu_music = !run() || (view_ != View::Game && view_ != View::Build);
    sound_.play_music(menu_music ? session::SoundName("music_menu") : session::SoundName("music_game"));

    screen_area_->remove_all_children();
    marks_.clear();
    dice_nodes.clear();
    relic_nodes.clear();

    Screen& shown = screen(id);
    if (_fresh_screen || id != last_id_) shown.entered();
    last_id_ = id;
    shown.build(screen_area_);

    save_run();
    // The warning waits a moment, so that the toast of the action that saved can carry it.
    if (meta_.take_write_warning()) {
        save_warning_due_ = true;
        ui_.defer([this] { toast(""); }, toast_);
    }

    ui_.defer([this] { _coach_update(); }, screen_area_);
    if (!screen_area_->children().empty())
        check_layout(key + shown.substate(), screen_area_->children().front().get());
}

void Main::save_run() {
    if (view_ != View::Game || screen_id() == ScreenId::Menu) return;
    session_.save_run();
}

session::Outcome Main::act(const session::Action& action) {
    if (busy()) return {};
    session::Outcome out = session_.act(action);
    refresh();
    toast(out.message);
    return out;
}

void Main::check_layout(const std::string& sub, ui::Control* page) {
    if (!LayoutChecks::enabled()) return;
    const std::string key = screen_key();
    auto width = [this, key, page] {
        checks_.check_width(key, page, column().size.x);
        checks_.check_text(key, page);
    };
    // Two frames on, the page is laid out: compare it with the last build of the same screen.
    ui_.defer(
        [this, sub, page, width] {
            ui_.after(
                1.0f / 60.0f,
                [this, sub, page, width] {
                    // A page laid out for another width (a phone turned) is another layout.
                    checks_.check_shift(sub + "@" + std::to_string(static_cast<int>(column().size.x)), page);
                    width();
                },
                page);
        },
        page);
    ui_.after(0.5f, width, page);
}

void Main::toast(const std::string& msg) {
    if (const double wait = toasts_held_until_ - ui_.now(); wait > 0) {
        ui_.after(
            static_cast<float>(wait), [this, msg] { toast(msg); }, toast_);
        return;
    }
    std::string text = msg;
    if (std::exchange(save_warning_due_, false)) {
        const std::string own = platform_.cant_save_text();
        text += (text.empty() ? "" : "\n") + (own.empty() ? std::string(CANT_SAVE) : own);
    }
    if (text.empty()) return;
    if (toast_tween_) toast_tween_->kill();
    toast_text_->set_text(text);
    remember_toast(text);
    // At the foot of the column, clear of the header's figures and of the slams in the middle.
    const gfx::Rect c = column();
    const float bottom = c.pos.y + c.size.y - _safe_insets().bottom - 14;
    const auto place = [&](float h) {
        toast_->set_anchors({0, 0, 0, 0}, {c.pos.x + 16, bottom - h, c.pos.x + c.size.x - 16, bottom});
    };
    // A long toast wraps at the column's width: its height is known once laid out there, and it
    // grows upwards from the foot, never below the window.
    toast_->set_visible(true);
    place(toast_->min_size().y);
    ui_.layout_if_dirty();
    place(toast_->min_size().y);
    toast_->modulate.a = 1;
    toast_tween_ = ui_.tween(toast_);
    toast_tween_->set_real_time();  // reading time, at any game speed
    toast_tween_->interval(2.2f);
    toast_tween_->property(ui::props::opacity(toast_), 0.0f, 0.4f);
    toast_tween_->callback([this] { toast_->set_visible(false); });
}

void Main::hold_toasts_until(double time) {
    toasts_held_until_ = std::max(toasts_held_until_, time);
}

void Main::remember_toast(const std::string& text) {
    const std::time_t now = std::time(nullptr);
    char when[8] = "";
    if (const std::tm* local = std::localtime(&now)) std::strftime(when, sizeof when, "%H:%M", local);
    recent_toasts.push_front({when, text});
    if (recent_toasts.size() > RECENT_TOASTS) recent_toasts.pop_back();
}

Main::Insets Main::_safe_insets() const {
    if (!platform_.is_mobile() || ui_.window_size().y <= 0) return {};
    // The platform's insets are in window points; a unit may be more or fewer of them.
    const float k = platform_.window_size().y / ui_.window_size().y;
    const platform::Insets in = platform_.safe_insets();
    return {std::ceil(in.top / k), std::ceil(in.bottom / k)};
}

bool Main::_short() const {
    const auto in = _safe_insets();
    return ui_.window_size().y - in.top - in.bottom < 700;
}

void Main::_mark(const std::string& name, ui::Control* c) {
    if (c) marks_[name] = c->weak();
}

ui::Control* Main::marked(const std::string& name) const {
    auto it = marks_.find(name);
    if (it == marks_.end()) return nullptr;
    auto c = it->second.lock();
    return c ? c.get() : nullptr;
}

}  // namespace screens
