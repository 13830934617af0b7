/*
 * Owns the game's services and turns what the platform delivers into calls on the interface and
 * Main. Each turn of the loop calls back into event, update and draw, and a false from event stops
 * the loop. Window sizes and pointer positions are divided by unit_scale_, which window_units
 * refreshes, so that call has to come before any use of the scale. Teardown detaches whatever
 * still reaches into the members before they are destroyed.
 */
#include "app/game_app.hpp"

#include <algorithm>

#include "analytics/analytics.hpp"
#include "app/analytics_sources.hpp"
#include "platform/storage/background_writer.hpp"
#include "ui/platform_input.hpp"
#include "ui/units.hpp"

namespace app {

// window_units writes unit_scale_ while ui_ is being initialised. This relies on unit_scale_ being
// declared before ui_: declared later, its default of 1 would overwrite the computed value.
GameApp::GameApp(platform::Platform& platform, bool with_audio)
    : platform_(platform),
      storage_(std::make_unique<tumbra::BackgroundWriter>(
          platform.open_storage(), platform.has_threads() ? tumbra::BackgroundWriter::Mode::thread
                                                          : tumbra::BackgroundWriter::Mode::at_once)),
      meta_(*storage_),
      mixer_(platform::AUDIO_RATE),
      sound_(
          &mixer_, platform, [this](tumbra::SettingKey key) { return meta_.setting(key); },
          [this](tumbra::SettingKey key) { return meta_.value(key); }),
      ui_(window_units()),
      loop_(platform),
      bridge_(ui_, platform, loop_) {
    ui_.set_pixel_scale(pixels_per_unit());  // the dice table draws its 3D view at this scale
    if (with_audio)
        audio_open_ = platform_.open_audio([this](float* out, int frames) { mixer_.render(out, frames); });

    tumbra::Analytics::install(std::make_unique<tumbra::Analytics>(tumbra::AnalyticsConfig::from_build(),
                                                                   analytics_sources(platform_, meta_),
                                                                   platform_.make_http_client()));

    ui_.on_focus = [this](bool on) { platform_.text_input(on); };
    main_ = std::make_unique<screens::Main>(ui_, platform_, meta_, sound_);
    main_->start();
}

GameApp::~GameApp() {
    main_.reset();
    tumbra::Analytics::install(nullptr);
    // The audio callback captures this and renders from mixer_, so the device has to close before
    // the members go.
    if (audio_open_) platform_.close_audio();
}

void GameApp::run(const Present& present) {
    while (loop_.running()) step(present);
}

bool GameApp::step(const Present& present) {
    return loop_.step({.event =
                           [this](const platform::Event& e) {
                               if (!event(e)) loop_.quit();
                           },
                       .update = [this](double dt) { return update(dt); },
                       .draw =
                           [this, &present] {
                               list_.clear();
                               list_.clear_color(gfx::BLACK);
                               draw(list_);
                               if (present) present(list_);
                           },
                       .background = [this] { return sound_.top_up(); }});
}

glm::vec2 GameApp::window_units() {
    // A 600-point-wide window at a scale of 1.5 is 400 units wide.
    unit_scale_ = ui::unit_scale(platform_.window_size());
    return platform_.window_size() / unit_scale_;
}

bool GameApp::event(const platform::Event& e) {
    if (e.type == platform::EventType::Quit) return false;
    if (e.type == platform::EventType::Resize) {
        // Resizing first stores the new unit_scale_, which pixels_per_unit then reads.
        ui_.resize(window_units());
        ui_.set_pixel_scale(pixels_per_unit());
        main_->refresh();
    }
    if (e.type == platform::EventType::Back) main_->back();
    if (auto pe = ui::to_pointer_event(e)) {
        // The toolkit hit-tests in units: at a scale of 1.5, a press at x 300 lands at 200.
        pe->pos /= unit_scale_;
        ui_.pointer(*pe);
    }
    // A text field takes Enter and leaves the game's keys alone (their characters come as text).
    if (e.type == platform::EventType::Key && !ui_.focused()) main_->key(e.key);
    if (e.type == platform::EventType::Submit && !ui_.focused()) main_->key(platform::Key::Enter);
    if (auto te = ui::to_typed_event(e)) ui_.typed(*te);
    return true;
}

bool GameApp::update(double seconds) {
    const bool moving = bridge_.update(seconds);
    // Statistics are serviced here but do not affect the result, so they alone never count as
    // movement.
    if (auto* a = tumbra::Analytics::get()) a->update();
    return moving;
}

void GameApp::draw(gfx::DrawList& list) {
    ui_.draw(list);
}

}  // namespace app
