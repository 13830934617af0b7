#pragma once
// Where a user's files go, and what language the user speaks, worked out from the environment
// the same way on every desktop backend.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// $XDG_DATA_HOME/tumbra/ when that is an absolute path, else $HOME/.local/share/tumbra/.
// nullopt when neither is known.
std::optional<std::filesystem::path> default_data_dir(const char* xdg_data_home, const char* home);
// Makes the folder (and its parents), the user's alone; true when it exists afterwards.
bool ensure_dir(const std::filesystem::path& dir);

// "de_DE.UTF-8" → "de", "pt-BR" → "pt", "C" or "POSIX" or junk → nullopt.
std::optional<std::string> language_from_locale(std::string_view name);
// From LC_ALL, LC_MESSAGES, LANG, in that order; "en" when none says.
std::string language_from_environment();

}  // namespace platform
