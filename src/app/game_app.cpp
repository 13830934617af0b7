#include "app/game_app.hpp"

#include <algorithm>

#include "analytics/analytics.hpp"
#include "meta/global_meta.hpp"
#include "ui/platform_input.hpp"

namespace app {

GameApp::GameApp(platform::Platform& platform, bool with_audio)
    : platform_(platform),
      storage_(platform.open_storage()),
      meta_(*storage_),
      mixer_(platform::AUDIO_RATE),
      sound_(&mixer_, platform, [this](std::string_view key) { return meta_.setting(key); }),
      ui_(platform.window_size()) {
    tumbra::install_meta(&meta_);
    if (with_audio)
        audio_open_ = platform_.open_audio([this](float* out, int frames) { mixer_.render(out, frames); });

    tumbra::AnalyticsSources sources;
    sources.stats_on = [this] { return meta_.setting("stats"); };
    sources.screen = [this] {
        const auto px = platform_.drawable_size();
        return tumbra::AnalyticsSources::Screen{px.x, px.y};
    };
    sources.language = [this] { return platform_.locale_language(); };
    sources.now_ms = [this] { return static_cast<std::int64_t>(platform_.now_ms()); };
    tumbra::Analytics::install(std::make_unique<tumbra::Analytics>(tumbra::AnalyticsConfig::from_build(),
                                                                   sources, platform_.make_http_client()));

    main_ = std::make_unique<screens::Main>(ui_, platform_, meta_, sound_);
    main_->start();
}

GameApp::~GameApp() {
    main_.reset();
    tumbra::Analytics::install(nullptr);
    if (audio_open_) platform_.close_audio();
    tumbra::install_meta(nullptr);
}

bool GameApp::event(const platform::Event& e) {
    if (e.type == platform::EventType::Quit) return false;
    if (e.type == platform::EventType::Resize) {
        ui_.resize(platform_.window_size());
        main_->refresh();
    }
    if (auto pe = ui::to_pointer_event(e)) ui_.pointer(*pe);
    return true;
}

bool GameApp::update(double seconds) {
    if (ui_.window_size().x > 0)
        ui_.set_pixel_scale(static_cast<float>(platform_.drawable_size().x) / ui_.window_size().x);
    ui_.frame(static_cast<float>(seconds));
    if (auto* a = tumbra::Analytics::get()) a->update();
    return ui_.animating();
}

std::uint64_t GameApp::wake_ms() const {
    auto due = ui_.next_timer_due();
    if (!due) return 0;
    return platform_.now_ms() + static_cast<std::uint64_t>(std::max(0.0, *due - ui_.now()) * 1000);
}

void GameApp::draw(gfx::DrawList& list) {
    ui_.draw(list);
}

}  // namespace app
