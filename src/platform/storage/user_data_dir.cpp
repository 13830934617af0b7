#include "platform/storage/user_data_dir.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tumbra {

namespace {

// An environment path that can be used: set and absolute (relative ones are ignored, as the XDG
// rules ask, so the files never land in whatever the current directory happens to be).
std::filesystem::path env_dir(const char* var) {
    const char* value = std::getenv(var);
    if (!value || value[0] != '/') return {};
    return value;
}

std::filesystem::path home_dir() {
    if (auto home = env_dir("HOME"); !home.empty()) return home;
    const passwd* entry = ::getpwuid(::getuid());
    if (entry && entry->pw_dir && entry->pw_dir[0] == '/') return entry->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path user_data_dir() {
    if (auto xdg = env_dir("XDG_DATA_HOME"); !xdg.empty()) return xdg / "tumbra";
    if (auto home = home_dir(); !home.empty()) return home / ".local" / "share" / "tumbra";
    return {};
}

}  // namespace tumbra
