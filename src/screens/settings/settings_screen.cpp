// The settings: one panel a setting with its ON/OFF button, "Play the tutorial" and BACK.
#include "screens/settings/settings_screen.hpp"

#include "meta/meta.hpp"
#include "screens/main.hpp"
#include "ui/widgets.hpp"

namespace screens {

void SettingsScreen::build(ui::Control*) {
    _settings();
}

void SettingsScreen::_settings() {
    // One brass card that holds its content at its own height, in the middle of a tall window.
    auto* outer = kit._page(0);
    kit._narrow(READING_WIDTH);
    outer->set_alignment(ui::Align::Center);
    auto* page = kit._vbox(kit._panel(outer, "brass"), 0);
    page->name = "settings";
    auto gap = [&](float h) { page->add<ui::Spacer>(ui::FILL, ui::FILL, 1.0f, glm::vec2(0, h)); };
    kit._label(page, "SETTINGS", T_X, GOLD, ui::Align::Center);
    gap(8);
    auto* list = kit._vbox(page, 6);
    for (std::string_view key : {"music", "sound", "haptics", "fast", "retro", "stats"})
        _setting_row(list, *tumbra::find_setting(key));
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
    auto* row = kit._hbox(panel, 8);
    auto* text = kit._vbox(row, 0);
    text->size_flags_h = ui::EXPAND_FILL;
    kit._label(text, std::string(setting.label), T_H, TEXT);
    kit._wrap(text, std::string(setting.description), T_S, MUTED);
    const std::string_view key = setting.key;
    const bool on = main.meta().setting(setting);
    auto* b = kit._button(row, on ? "ON" : "OFF", on ? "gold" : "dark", [this, key] { _flip(key); });
    b->name = "setting:" + std::string(key);
    b->set_custom_min_size({72, 38});
    b->size_flags_v = ui::SHRINK_CENTER;
}

void SettingsScreen::_flip(std::string_view key) {
    main.session().act(session::ToggleSetting{std::string(key)});
    // The screen finish follows "retro" at once; music follows at the rebuild.
    main.apply_retro();
    main.refresh();
}

}  // namespace screens
