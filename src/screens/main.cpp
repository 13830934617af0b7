#include "screens/main.hpp"

#include <algorithm>
#include <cmath>

#include "art/art.hpp"
#include "meta/meta.hpp"
#include "screens/sound.hpp"
#include "ui/theme.hpp"
#include "ui/tween.hpp"

namespace screens {

Main::Main(ui::Ui& ui, platform::Platform& platform, tumbra::Meta& meta, Sound& sound)
    : ui_(ui), platform_(platform), meta_(meta), sound_(sound) {}

// The window may go on without this Main (tests make several over one window): everything it put
// there goes with it, and with those controls every timer, tween and deferred call they own.
Main::~Main() {
    ui_.input_hook = nullptr;
    for (int layer : {0, MOMENTS_LAYER, FINISHING_LAYER, INFO_LAYER, TOAST_LAYER})
        ui_.layer(layer)->remove_all_children();
}

void Main::start() {
    ui::theme().font = art::art().font();
    ui::theme().font_size = T_B;
    sound_.setup_buses();
    build_layers();
    refresh();
}

std::string Main::screen_key() const {
    if (view == "game" && run) return "game:" + run->s.phase;
    return view;
}

std::string Main::screen_name() const {
    if (view == "settings" || view == "collection" || view == "howto") return view;
    if (view == "menu" || !run) return "menu";
    if (view == "build") return "build";
    const auto& s = run->s;
    const std::string& phase = s.phase;
    if (phase == "select" || phase == "play" || phase == "cleared") return phase;
    if (phase == "shop") {
        if (!s.pack.empty()) return "pack";
        if (!s.pending.empty() && !apply_hidden) return "apply";
        return "shop";
    }
    if (phase == "alley") return !s.pending.empty() && !apply_hidden ? "apply" : "alley";
    return "end";
}

void Main::refresh() {
    active_scroll = nullptr;
    const std::string key = screen_key();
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
    const bool menu_music =
        !run || view == "menu" || view == "settings" || view == "collection" || view == "howto";
    sound_.play_music(menu_music ? "music_menu" : "music_game");

    if (!play_dialog && !table_dialog) _last_dialog.clear();
    screen_area_->remove_all_children();
    marks_.clear();
    dice_nodes.clear();

    const std::string name = screen_name();
    build_screen(name);

    const bool game_row =
        view != "build" && name != "menu" && name != "settings" && name != "collection" && name != "howto";
    if (game_row && run && !run->s.tutorial.value_or(false)) {
        meta_.save_run(*run);
        ++saves_;
    }

    // Two frames on, the page is laid out: compare it with the last build of the same screen.
    const std::string sub = key + (play_dialog ? "+play" : "") + (table_dialog ? "+table" : "");
    if (screen_area_->children().empty()) return;
    ui::Control* page = screen_area_->children().front().get();
    ui_.defer(
        [this, sub, page] {
            ui_.after(
                1.0f / 60.0f, [this, sub, page] { checks_.check_shift(sub, page); }, page);
        },
        page);
}

void Main::build_screen(const std::string& name) {
    auto to_menu = [this] {
        view = "menu";
        refresh();
    };
    auto to_game = [this] {
        view = "game";
        refresh();
    };
    if (name == "menu") return _menu();
    if (name == "select") return _select();
    if (name == "settings")
        return _placeholder("SETTINGS", "BACK", [this] {
            view = settings_back;
            refresh();
        });
    if (name == "collection") return _placeholder("COLLECTION", "BACK", to_menu);
    if (name == "howto")
        return _placeholder("HOW TO PLAY", "BACK", [this] {
            view = howto_back;
            howto_back = "menu";
            refresh();
        });
    if (name == "build") return _placeholder("YOUR BUILD", "BACK", to_game);
    static const std::map<std::string, std::string> titles{
        {"play", "PLAY"}, {"cleared", "POINT CLEARED"}, {"pack", "PACK"},    {"apply", "FACE UPGRADE"},
        {"shop", "SHOP"}, {"alley", "BACK ALLEY"},      {"end", "RUN OVER"},
    };
    const auto it = titles.find(name);
    _placeholder(it != titles.end() ? it->second : name, "MENU", to_menu);
}

void Main::_placeholder(const std::string& title, const std::string& back_text, std::function<void()> back) {
    auto* page = _framed_page();
    _grow(page);
    _label(page, title, T_X, GOLD, ui::Align::Center);
    _wrap(page, "This screen is still being built.", T_B, MUTED, ui::Align::Center);
    _grow(page);
    _button(page, back_text, "dark", std::move(back))->set_custom_min_size({0, 46});
}

void Main::toast(const std::string& msg) {
    if (msg.empty()) return;
    if (toast_tween_) toast_tween_->kill();
    toast_text_->set_text(msg);
    toast_->set_visible(true);
    toast_->modulate.a = 1;
    toast_tween_ = ui_.tween(toast_);
    toast_tween_->interval(2.2f);
    toast_tween_->property(ui::props::opacity(toast_), 0.0f, 0.4f);
    toast_tween_->callback([this] { toast_->set_visible(false); });
}

Main::Insets Main::_safe_insets() const {
    if (!platform_.is_mobile()) return {};
    const auto area = platform_.safe_area();
    const auto px = platform_.drawable_size();
    if (area.h <= 0 || px.y <= 0) return {};
    const float k = platform_.window_size().y / static_cast<float>(px.y);
    return {std::max(0.0f, std::ceil(static_cast<float>(area.y) * k)),
            std::max(0.0f, std::ceil(static_cast<float>(px.y - (area.y + area.h)) * k))};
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

// The tutorial coach is a later piece; until it exists the reports go nowhere.
void Main::_tut(const std::string&, const std::string&) {}

}  // namespace screens
