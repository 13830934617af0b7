#pragma once

#include <filesystem>

namespace tumbra {

// Makes the folder and any missing parents, each the owner's alone (0700) whatever the umask; a
// folder that is already there is left as it is. True when the folder exists afterwards.
bool make_private_folder(const std::filesystem::path& dir);

}  // namespace tumbra
