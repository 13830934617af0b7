#pragma once
// Where the usage statistics go, fixed for a build (the UMAMI_URL, WEBSITE_ID and HOST cache
// variables of CMake; all empty by default, which sends nothing).

#include <string>

namespace tumbra {

struct AnalyticsConfig {
    std::string umami_url;   // scheme and host, no trailing "/"; empty sends nothing
    std::string website_id;  // the site's UUID on the server; empty sends nothing
    std::string host;        // the host name the events report as theirs
    std::string version;     // the application's version; "dev" is reported when empty
    int timeout_ms = 10000;  // per request

    // The values this build was configured with, and the build's version.
    static AnalyticsConfig from_build();
};

}  // namespace tumbra
