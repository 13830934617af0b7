#include "platform/storage/file_storage.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace tumbra {

namespace {

bool write_all(std::FILE* file, std::string_view text) {
    return text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size();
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

// The process id that names a temporary file ("run.json.tmp.4242"), or nothing for another file.
std::optional<pid_t> temp_owner(std::string_view file) {
    const auto mark = file.rfind(TEMP_MARK);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view digits = file.substr(mark + TEMP_MARK.size());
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
    : root_(std::move(root)), fault_(std::move(fault)) {}

std::string FileStorage::temp_name(std::string_view name) {
    return std::string(name) + std::string(TEMP_MARK) + std::to_string(::getpid());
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

bool FileStorage::write(std::string_view name, std::string_view text) {
    if (!valid_file_name(name)) return false;
    std::error_code ec;
    if (fails(WriteStep::make_dir)) return false;
    std::filesystem::create_directories(root_, ec);
    if (ec) return false;

    const std::filesystem::path temp = path(temp_name(name));
    std::FILE* file = fails(WriteStep::open_temp) ? nullptr : std::fopen(temp.c_str(), "wbe");
    if (!file) return false;
    auto abandon = [&](bool closed) {
        if (!closed) std::fclose(file);
        ::unlink(temp.c_str());
        return false;
    };

    if (fails(WriteStep::write)) {
        write_all(file, text.substr(0, text.size() / 2));
        std::fflush(file);
        return abandon(false);
    }
    if (!write_all(file, text)) return abandon(false);
    if (fails(WriteStep::flush) || std::fflush(file) != 0) return abandon(false);
    if (fails(WriteStep::sync) || ::fsync(::fileno(file)) != 0) return abandon(false);
    if (fails(WriteStep::close)) return abandon(false);
    if (std::fclose(file) != 0) return abandon(true);
    if (fails(WriteStep::rename) || std::rename(temp.c_str(), path(name).c_str()) != 0) return abandon(true);
    sync_dir(root_);
    return true;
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
