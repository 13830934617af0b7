/*
 * Turns relative names into files by trying a list of root folders in order, the first regular
 * file winning. find() refuses a name that could leave its root before it touches the disk.
 */
#include "platform/resources.hpp"

#include <system_error>

namespace platform {

namespace {

std::filesystem::path executable_dir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Where the link cannot be read, the working directory stands in.
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace

bool is_safe_relative_path(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos ||
        relative.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole parts: "a..b" passes, "a/../b" does not.
    for (const auto& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

Resources Resources::standard() {
    const auto exe = executable_dir();
    // An executable in /opt/g/bin gives /opt/g/bin, /opt/g, /opt and /opt/g/share/tumbra.
    std::vector<std::filesystem::path> roots = {exe, exe.parent_path(), exe.parent_path().parent_path(),
                                                exe.parent_path() / "share" / "tumbra"};
#ifdef TUMBRA_SOURCE_DIR
    roots.emplace_back(TUMBRA_SOURCE_DIR);
#endif
    return Resources(std::move(roots));
}

std::optional<std::filesystem::path> Resources::find(std::string_view relative) const {
    if (!is_safe_relative_path(relative)) return std::nullopt;
    for (const auto& root : roots_) {
        std::error_code ec;
        auto candidate = root / relative;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace platform
