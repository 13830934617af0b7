/*
 * Copies the build's statistics server settings and version into a fresh config, leaving the
 * request timeout at its default of 10000 ms.
 */
#include "analytics/analytics_config.hpp"

#include "analytics/server_config.hpp"
#include "version/build_info.hpp"

namespace tumbra {

AnalyticsConfig AnalyticsConfig::from_build() {
    AnalyticsConfig config;
    config.umami_url = server_config::UMAMI_URL;
    config.website_id = server_config::WEBSITE_ID;
    config.host = server_config::HOST;
    config.version = std::string(build_version());
    return config;
}

}  // namespace tumbra
