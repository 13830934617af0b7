/*
 * Hands out the text compiled in as TUMBRA_BUILD_VERSION, unchanged.
 */
#include "version/build_info.hpp"

#include "version/build_version.hpp"

namespace tumbra {

std::string_view build_version() {
    return TUMBRA_BUILD_VERSION;
}

}  // namespace tumbra
