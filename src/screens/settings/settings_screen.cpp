// The settings: the profile's settings under their headings (a switch with its ON/OFF button,
// a setting with few steps as a button a step, a volume as a slider), "Play the tutorial",
// CREDITS and BACK.
#include "screens/settings/settings_screen.hpp"

#include "meta/meta.hpp"
#include "screens/main.hpp"
#include "ui/slider.hpp"
#include "ui/widgets.hpp"

namespace screens {

namespace {

// A setting's step as the screen shows it: "2×", "115 %".
std::string step_text(const tumbra::Setting& setting, int step) {
    return std::to_string(step) + std::string(setting.unit);
}

// More steps than fit as buttons in a row: a slider.
bool slides(const tumbra::Setting& setting) {
    return setting.steps.size() > 4;
}

}  // namespace

void SettingsScreen::build(ui::Control*) {
    _settings();
}

void SettingsScreen::_settings() {
    // One brass card at its own height: in the middle of a window it fits, from the top of a
    // scrolling page where it does not.
    auto* scroll = kit._scroll_page();
    kit._narrow(READING_WIDTH);
    scroll->set_alignment(ui::Align::Center);
    auto* page = kit._vbox(kit._panel(scroll, "brass"), 0);
    page->name = "settings";
    auto gap = [&](float h) { page->add<ui::Spacer>(ui::FILL, ui::FILL, 1.0f, glm::vec2(0, h)); };
    kit._label(page, "SETTINGS", T_X, GOLD, ui::Align::Center);
    for (std::size_t g = 0; g < tumbra::SETTING_GROUP_TITLES.size(); ++g) {
        gap(g == 0 ? 4 : 10);
        kit._label(page, std::string(tumbra::SETTING_GROUP_TITLES[g]), T_H, GOLD);
        gap(4);
        auto* list = kit._vbox(page, 6);
        for (const tumbra::Setting& s : tumbra::SETTINGS)
            if (static_cast<std::size_t>(s.group) == g) _setting_row(list, s);
    }
    gap(14);
    kit._button(page, "Play the tutorial", "dark", [this] { main.start_tutorial(); })
        ->set_custom_min_size({0, 42});
    if (main.platform().can_install()) {
        gap(6);
        auto* install =
            kit._button(page, "Add to home screen", "dark", [this] { main.platform().install(); });
        install->set_custom_min_size({0, 42});
        install->name = "install";
    }
    gap(6);
    kit._button(page, "CREDITS", "dark", [this] { main.go(View::Credits, View::Settings); })
        ->set_custom_min_size({0, 38});
    gap(10);
    kit._button(page, "BACK", "gold", [this] { main.go_back(); })->set_custom_min_size({0, 48});
}

void SettingsScreen::_setting_row(ui::Control* page, const tumbra::Setting& setting) {
    auto* panel = kit._panel(page, "panel");
    auto* column = kit._vbox(panel, 6);
    auto* row = kit._hbox(column, 8);
    auto* text = kit._vbox(row, 0);
    text->size_flags_h = ui::EXPAND_FILL;
    kit._label(text, std::string(setting.label), T_H, TEXT);
    kit._wrap(text, std::string(setting.description), T_S, MUTED);
    const std::string name = "setting:" + std::string(setting.key);
    if (setting.is_switch()) {
        const std::string_view key = setting.key;
        const bool on = main.meta().setting(setting);
        auto* b = kit._button(row, on ? "ON" : "OFF", on ? "gold" : "dark", [this, key] { _flip(key); });
        b->name = name;
        b->set_custom_min_size({72, 38});
        b->size_flags_v = ui::SHRINK_CENTER;
    } else if (slides(setting)) {
        _slider(row, column, setting);
    } else {
        _steps(column, setting);
    }
}

void SettingsScreen::_steps(ui::Control* column, const tumbra::Setting& setting) {
    auto* steps = kit._hbox(column, 6);
    const int now = main.meta().value(setting);
    const std::string_view key = setting.key;
    for (const int step : setting.steps) {
        auto* b = kit._share_button(steps, step_text(setting, step), step == now ? "gold" : "dark",
                                    [this, key, step] { _set(key, step); });
        b->name = "setting:" + std::string(key) + ":" + std::to_string(step);
        b->set_custom_min_size({0, 38});
    }
}

void SettingsScreen::_slider(ui::Control* row, ui::Control* column, const tumbra::Setting& setting) {
    const int now = main.meta().value(setting);
    auto* shown = kit._label(row, step_text(setting, now), T_H, GOLD, ui::Align::End);
    kit._reserve_width(shown, {step_text(setting, setting.steps.back())});
    shown->size_flags_v = ui::SHRINK_CENTER;
    shown->name = "setting:" + std::string(setting.key) + ":shown";
    const int gap = setting.steps.size() > 1 ? setting.steps[1] - setting.steps[0] : 1;
    auto* s = column->add<ui::Slider>(setting.steps.front(), setting.steps.back(), gap, now);
    s->name = "setting:" + std::string(setting.key);
    s->size_flags_h = ui::EXPAND_FILL;
    s->fill = GOLD;
    s->edge = BRASS_LINE;
    s->track = SOOT;
    s->knob = TEXT;
    // The figure follows the finger; the profile takes the step when the finger lifts, so the
    // page is not rebuilt under a drag.
    s->on_changed = [shown, &setting](int v) { shown->set_text(step_text(setting, v)); };
    const std::string_view key = setting.key;
    s->on_released = [this, key](int v) { _set(key, v); };
}

void SettingsScreen::_flip(std::string_view key) {
    main.session().act(session::ToggleSetting{std::string(key)});
    // The screen finish follows "retro" at once; music follows at the rebuild.
    main.apply_retro();
    main.refresh();
}

void SettingsScreen::_set(std::string_view key, int value) {
    main.session().act(session::SetSetting{std::string(key), value});
    // The text size and the volumes follow at the rebuild.
    main.refresh();
}

}  // namespace screens
