#include "platform/storage/private_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace tumbra {

bool make_private_folder(const std::filesystem::path& dir) {
    std::error_code ec;
    auto top = dir.lexically_normal();
    if (!top.has_filename()) top = top.parent_path();  // "tumbra/"
    if (top.empty() || std::filesystem::is_directory(top, ec)) return !top.empty();
    // From the top down, each set at once: under a umask of 0777 a folder made the plain way could
    // not even be entered by its owner.
    std::vector<std::filesystem::path> missing;
    for (auto at = top; !at.empty() && !std::filesystem::exists(at, ec); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if ((::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) || ::chmod(it->c_str(), 0700) != 0)
            return false;
    return std::filesystem::is_directory(top, ec);
}

}  // namespace tumbra
