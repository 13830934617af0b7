/*
 * Connects the statistics service to the game through callbacks that look up the setting, screen,
 * language and clock at each call.
 */
#include "app/analytics_sources.hpp"

namespace app {

tumbra::AnalyticsSources analytics_sources(const platform::Platform& platform, const tumbra::Meta& meta) {
    tumbra::AnalyticsSources sources;
    // The callbacks hold references, so meta and platform must outlive the returned sources.
    sources.stats_on = [&meta] { return meta.setting("stats"); };
    sources.screen = [&platform] {
        const glm::ivec2 px = platform.screen_pixels();
        return tumbra::AnalyticsSources::Screen{px.x, px.y};
    };
    sources.language = [&platform] { return platform.locale_language(); };
    sources.now_ms = [&platform] { return static_cast<std::int64_t>(platform.now_ms()); };
    return sources;
}

}  // namespace app
