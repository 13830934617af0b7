#include "platform/storage/file_storage.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <random>
#include <system_error>
#include <vector>

#include "platform/storage/private_folder.hpp"

namespace tumbra {

namespace {

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::uint64_t random_draw() {
    static std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// Makes a finished rename durable. The new file is already in place, so a failure here only
// weakens the guarantee against a power cut and is not reported.
void sync_dir(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view TEMP_MARK = ".tmp.";

// The process id that names a temporary file ("run.json.tmp.4242.9f3c..." or, from older versions,
// "run.json.tmp.4242"), or nothing for another file.
std::optional<pid_t> temp_owner(std::string_view file) {
    const auto mark = file.rfind(TEMP_MARK);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    std::string_view digits = file.substr(mark + TEMP_MARK.size());
    if (const auto dot = digits.find('.'); dot != std::string_view::npos) {
        const std::string_view draw = digits.substr(dot + 1);
        if (draw.empty() || draw.find_first_not_of("0123456789abcdef") != std::string_view::npos)
            return std::nullopt;
        digits = digits.substr(0, dot);
    }
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    return pid;
}

// Whether a process with this id is running (EPERM: it is, but belongs to someone else).
bool running(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path root, FaultHook fault)
    : draw_temp(random_draw), root_(std::move(root)), fault_(std::move(fault)) {}

std::string FileStorage::temp_name(std::string_view name, std::uint64_t draw) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(draw));
    return std::string(name) + std::string(TEMP_MARK) + std::to_string(::getpid()) + "." + hex;
}

std::unique_ptr<FileStorage> open_file_storage(std::filesystem::path root) {
    auto storage = std::make_unique<FileStorage>(std::move(root));
    storage->remove_stale_temps();
    return storage;
}

void FileStorage::remove_stale_temps() {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        const auto owner = temp_owner(file);
        // A live owner may be another copy of the game in the middle of a write.
        if (owner && !running(*owner) && it->is_regular_file(ec)) ::unlink(it->path().c_str());
    }
}

bool FileStorage::exists(std::string_view name) const {
    if (!valid_file_name(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(path(name), ec);
}

std::optional<std::string> FileStorage::read(std::string_view name, std::size_t max_size) const {
    if (!valid_file_name(name)) return std::nullopt;
    std::FILE* file = std::fopen(path(name).c_str(), "rbe");
    if (!file) return std::nullopt;
    struct stat info {};
    bool ok = ::fstat(::fileno(file), &info) == 0 && static_cast<std::uintmax_t>(info.st_size) <= max_size;
    // The size is checked again while reading, as the file may grow; the text never holds more
    // than max_size and one buffer.
    std::string text;
    char buffer[16384];
    std::size_t got = 0;
    while (ok && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
        ok = text.size() <= max_size;
    }
    ok = ok && !std::ferror(file);
    std::fclose(file);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<std::filesystem::path> FileStorage::write_temp(std::string_view name, std::string_view text) {
    if (fails(WriteStep::make_dir) || !make_private_folder(root_)) return std::nullopt;
    if (fails(WriteStep::open_temp)) return std::nullopt;
    // Created new, so a file or link planted under the name is never written through; a name
    // that is taken is drawn again, a few times.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 4 && fd < 0; ++attempt) {
        temp = path(temp_name(name, draw_temp ? draw_temp() : random_draw()));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return std::nullopt;
    auto abandon = [&](bool closed) -> std::optional<std::filesystem::path> {
        if (!closed) ::close(fd);
        ::unlink(temp.c_str());
        return std::nullopt;
    };
    // The umask may have taken bits away; the player's files are theirs alone either way.
    if (::fchmod(fd, 0600) != 0) return abandon(false);
    if (fails(WriteStep::write)) {
        write_all(fd, text.substr(0, text.size() / 2));
        return abandon(false);
    }
    if (!write_all(fd, text)) return abandon(false);
    if (fails(WriteStep::flush)) return abandon(false);
    if (fails(WriteStep::sync) || ::fsync(fd) != 0) return abandon(false);
    if (fails(WriteStep::close)) return abandon(false);
    if (::close(fd) != 0) return abandon(true);
    if (fails(WriteStep::rename)) return abandon(true);
    return temp;
}

bool FileStorage::write(std::string_view name, std::string_view text) {
    if (!valid_file_name(name)) return false;
    const auto temp = write_temp(name, text);
    if (!temp) return false;
    if (std::rename(temp->c_str(), path(name).c_str()) != 0) {
        ::unlink(temp->c_str());
        return false;
    }
    sync_dir(root_);
    return true;
}

bool FileStorage::write_keeping(std::string_view name, std::string_view text, std::string_view previous) {
    if (!valid_file_name(name) || !valid_file_name(previous)) return false;
    if (!exists(name)) return write(name, text);
    // The old file gets a second name first, made whole under a temporary one.
    const std::filesystem::path link = path(temp_name(previous, draw_temp ? draw_temp() : random_draw()));
    if (::link(path(name).c_str(), link.c_str()) != 0) return Storage::write_keeping(name, text, previous);
    const bool kept = std::rename(link.c_str(), path(previous).c_str()) == 0;
    // Renaming onto a name of the same file (a previous copy not yet replaced) leaves both names.
    ::unlink(link.c_str());
    return kept && write(name, text);
}

bool FileStorage::refused(std::string_view name) const {
    if (!valid_file_name(name)) return false;
    const int fd = ::open(path(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

bool FileStorage::remove(std::string_view name) {
    if (!valid_file_name(name)) return false;
    if (::unlink(path(name).c_str()) == 0 || errno == ENOENT) {
        sync_dir(root_);
        return true;
    }
    return false;
}

bool FileStorage::rename(std::string_view from, std::string_view to) {
    if (!valid_file_name(from) || !valid_file_name(to)) return false;
    if (std::rename(path(from).c_str(), path(to).c_str()) != 0) return false;
    sync_dir(root_);
    return true;
}

}  // namespace tumbra
