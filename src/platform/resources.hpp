#pragma once
// Finds the application's own files (assets/ and shaders/) by relative path.
// Roots, in order: beside the executable (and one and two folders up, for a build tree), then
// the source tree the build was made from.
//   auto path = resources.find("assets/fonts/body.ttf");   // nullopt when absent
// Paths that are absolute or climb out with ".." are refused: asset names can carry ids read
// from save files.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class Resources {
  public:
    explicit Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}
    // The executable's folders and the source tree.
    static Resources standard();

    std::optional<std::filesystem::path> find(std::string_view relative) const;
    bool exists(std::string_view relative) const { return find(relative).has_value(); }
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

  private:
    std::vector<std::filesystem::path> roots_;
};

// True for a path made only of plain names below its root.
bool is_safe_relative_path(std::string_view relative);

}  // namespace platform
