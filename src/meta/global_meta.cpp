#include "meta/global_meta.hpp"

#include <cassert>

namespace tumbra {

namespace {
// Constant-initialised, so it is valid before any other static object is built.
constinit Meta* installed = nullptr;
}  // namespace

void install_meta(Meta* meta) {
    installed = meta;
}

Meta& meta() {
    assert(installed && "install_meta before using the profile");
    return *installed;
}

bool has_meta() {
    return installed != nullptr;
}

}  // namespace tumbra
