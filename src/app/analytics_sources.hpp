#pragma once

#include "analytics/analytics.hpp"
#include "meta/meta.hpp"
#include "platform/platform.hpp"

namespace app {

// What the usage events report, read from the platform and the profile when each event is made:
// the "stats" setting, the display's size in pixels, the locale's language and the clock.
tumbra::AnalyticsSources analytics_sources(const platform::Platform& platform, const tumbra::Meta& meta);

}  // namespace app
