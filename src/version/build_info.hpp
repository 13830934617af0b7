#pragma once
// Facts about this build that several layers show or report (library tumbra_build_info).

#include <string_view>

namespace tumbra {

// The project version followed by "+" and the short git commit when built from a git checkout
// ("0.1.0+6c8fd1b"); just the project version otherwise; empty when the build knows neither.
std::string_view build_version();

}  // namespace tumbra
