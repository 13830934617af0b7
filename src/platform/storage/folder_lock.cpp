/*
 * Takes an exclusive flock on a file in the folder and hands the open descriptor to the returned
 * object, whose destructor closes it and so drops the lock.
 */
#include "platform/storage/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/storage/private_folder.hpp"

namespace tumbra {

std::unique_ptr<FolderLock> FolderLock::take(const std::filesystem::path& dir, Outcome& outcome) {
    outcome = Outcome::unavailable;
    if (!make_private_folder(dir)) return nullptr;
    const int fd = ::open((dir / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    ::fchmod(fd, 0600);  // the umask may have taken the owner's own bits away
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting; any
    // other error leaves `outcome` at unavailable.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) outcome = Outcome::taken_by_another;
        ::close(fd);
        return nullptr;
    }
    outcome = Outcome::held;
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    ::close(fd_);
}

}  // namespace tumbra
