/*
 * Works out the data folder from the two values passed in, and the language from the first locale
 * variable that is set.
 */
#include "platform/user_dirs.hpp"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/storage/private_folder.hpp"

namespace platform {

std::optional<std::filesystem::path> default_data_dir(const char* xdg_data_home, const char* home) {
    std::filesystem::path base;
    // A relative path is passed over, and `home` is tried instead.
    if (xdg_data_home && *xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute()) {
        base = xdg_data_home;
    } else if (home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return std::nullopt;
    }
    // The empty last part adds a trailing slash: a home of "/home/u" gives
    // "/home/u/.local/share/tumbra/".
    return base / "tumbra" / "";
}

bool ensure_dir(const std::filesystem::path& dir) {
    return tumbra::make_private_folder(dir);
}

std::optional<std::string> language_from_locale(std::string_view name) {
    std::string lang;
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // The cast matters: a negative char passed to isalpha is undefined behaviour.
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang.size() < 2 || lang.size() > 3) return std::nullopt;  // also "C" and "POSIX"
    return lang;
}

std::string language_from_environment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset, but LC_ALL=C gives "en" even when LANG is de_DE.
        if (!v || !*v) continue;
        // The first one set decides, as for the C library.
        return language_from_locale(v).value_or("en");
    }
    return "en";
}

}  // namespace platform
