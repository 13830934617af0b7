#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/storage/storage.hpp"

namespace tumbra {

// The steps of an atomic write, in order. A fault hook can make any one of them fail.
enum class WriteStep { make_dir, open_temp, write, flush, sync, close, rename };

// Files in one directory on a POSIX file system. The directory is created by the first write.
//
// A write goes to a temporary file beside the target, is flushed and synced to disk, closed and then
// renamed over the target, checking every step; a write that fails at any step removes its
// temporary file and leaves the old file whole. The temporary file is created new under a name
// nobody can guess (the process id and a random number) and never through a link, and every file
// and folder made here is the player's alone, whatever the umask.
class FileStorage final : public Storage {
  public:
    // Called before each step of a write; returning true makes that step fail (for tests).
    // A failing "write" step has already written the first half of the text.
    using FaultHook = std::function<bool(WriteStep)>;

    explicit FileStorage(std::filesystem::path root, FaultHook fault = {});

    const std::filesystem::path& root() const { return root_; }

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name, std::size_t max_size) const override;
    bool write(std::string_view name, std::string_view text) override;
    bool remove(std::string_view name) override;
    bool rename(std::string_view from, std::string_view to) override;
    // The replaced file becomes `previous` by a hard link, so it is never copied or torn.
    bool write_keeping(std::string_view name, std::string_view text, std::string_view previous) override;
    bool refused(std::string_view name) const override;

    // The temporary name that a write of `name` uses with a given random draw.
    static std::string temp_name(std::string_view name, std::uint64_t draw);
    // The random draw of each temporary name (tests set their own to plant files in its way).
    std::function<std::uint64_t()> draw_temp;
    // Removes the temporary files that writes interrupted by a crash or a kill left behind: those
    // whose process is gone. Called once at start-up.
    void remove_stale_temps();

  private:
    bool fails(WriteStep step) const { return fault_ && fault_(step); }
    std::filesystem::path path(std::string_view name) const { return root_ / std::string(name); }
    // Writes the text to a new temporary file and syncs it; its name, or nothing (and no file).
    std::optional<std::filesystem::path> write_temp(std::string_view name, std::string_view text);

    std::filesystem::path root_;
    FaultHook fault_;
};

// The player's files in `root`, once what interrupted writes left there is tidied away: how a
// platform opens them when the game starts.
std::unique_ptr<FileStorage> open_file_storage(std::filesystem::path root);

}  // namespace tumbra
