/*
 * Assembles the game's objects over the null platform and rebuilds them at each launch(). The
 * first launch() makes the platform and the sound, which later ones keep, so the accessors may be
 * used only after it.
 */
#include "sim/headless_game.hpp"

namespace tumbra::sim {

HeadlessGame::HeadlessGame(glm::vec2 window) : window_(window) {}

HeadlessGame::~HeadlessGame() {
    drop();
    sound_.reset();
    platform_.reset();
}

// Main goes before the window it built in, the window before the services Main used.
void HeadlessGame::drop() {
    main_.reset();
    driver_.reset();
    meta_.reset();
}

void HeadlessGame::launch() {
    drop();
    if (!platform_) {
        platform_ = platform::make_null_platform({.window_size = window_, .no_data_dir = true});
        // The sound outlives each Meta, so its callbacks look at meta_ on every call; while there
        // is none they answer false or the setting's initial value.
        sound_ = std::make_unique<session::Sound>(
            nullptr, *platform_, [this](SettingKey k) { return meta_ && meta_->setting(k); },
            [this](SettingKey k) { return meta_ ? meta_->value(k) : k.row().initial; });
    }
    meta_ = std::make_unique<Meta>(storage);
    driver_ = std::make_unique<ui::UiTest>(window_);
    driver_->on_frame = [this] {
        if (on_frame) on_frame(driver_->ui());
    };
    main_ = std::make_unique<screens::Main>(driver_->ui(), *platform_, *meta_, *sound_);
    main_->start();
}

}  // namespace tumbra::sim
