#pragma once

#include <filesystem>

namespace tumbra {

// The per-user data directory of the game: $XDG_DATA_HOME/tumbra when that variable holds an
// absolute path, else $HOME/.local/share/tumbra. Empty when neither can be found.
// The directory is not created here; the first write creates it.
std::filesystem::path user_data_dir();

}  // namespace tumbra
