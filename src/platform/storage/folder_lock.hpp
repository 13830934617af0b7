#pragma once

#include <filesystem>
#include <memory>

namespace tumbra {

// One copy of the game at a time on a data folder: an advisory lock on "tumbra.lock" in it, held
// while this lives and dropped by the system when the process ends, however it ends.
class FolderLock {
  public:
    enum class Outcome { held, taken_by_another, unavailable };

    // Takes the lock; `outcome` says whether it is held, another copy holds it, or the folder has
    // no lock file to offer (the game then runs unlocked, and its saves say what fails).
    static std::unique_ptr<FolderLock> take(const std::filesystem::path& dir, Outcome& outcome);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* FILE_NAME = "tumbra.lock";

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace tumbra
