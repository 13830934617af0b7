/*
 * Stands in for a real platform with a clock that moves only when told or when a wait finds no
 * queued event. Events come out in the order they were pushed. Unless the configuration names a
 * data folder or asks for none, each instance creates its own temporary one and deletes it when
 * destroyed.
 */
#include "platform/null/null_platform.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/storage/file_storage.hpp"
#include "platform/storage/memory_storage.hpp"
#include "platform/user_dirs.hpp"

namespace platform {

namespace {

constexpr std::string_view FOLDER_MARK = "tumbra-null-";

// Removes the folders "tumbra-null-<pid>-<n>" of processes that have ended.
void remove_dead_folders() {
    std::error_code ec;
    // The error_code overloads end the sweep quietly if the temporary directory cannot be listed.
    for (std::filesystem::directory_iterator it(std::filesystem::temp_directory_path(ec), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(FOLDER_MARK, 0) != 0) continue;
        const std::string_view rest = std::string_view(name).substr(FOLDER_MARK.size());
        pid_t pid = 0;
        const auto [at, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        // "tumbra-null-123-4" leaves "123-4", which gives pid 123 and stops at the dash. Names of
        // another shape are skipped, and so are pids of zero or below, which kill would take as
        // process groups.
        if (err != std::errc() || pid <= 0 || at == rest.data() + rest.size() || *at != '-') continue;
        // Signal 0 sends nothing and only tests that the process exists; EPERM means it does,
        // under another user.
        if (::kill(pid, 0) == 0 || errno == EPERM) continue;  // still running
        // Kept apart from ec, which the loop condition tests, so one folder that cannot be removed
        // does not end the sweep.
        std::error_code gone;
        std::filesystem::remove_all(it->path(), gone);
    }
}

}  // namespace

// resources_ is built from config_ because the parameter has been moved from; config_ must stay
// declared before it.
NullPlatform::NullPlatform(NullConfig config)
    : config_(std::move(config)),
      resources_(config_.resource_roots.empty() ? Resources::standard() : Resources(config_.resource_roots)) {
    if (config_.no_data_dir) return;
    if (config_.data_dir.empty()) {
        // The folders of platforms whose process was killed go first; then a folder of its own,
        // even for several platforms in one process.
        remove_dead_folders();
        static int count = 0;
        config_.data_dir =
            std::filesystem::temp_directory_path() /
            (std::string(FOLDER_MARK) + std::to_string(::getpid()) + "-" + std::to_string(++count)) / "";
        // Only a folder made here is removed by the destructor; one given by the caller is left in
        // place.
        owns_data_dir_ = true;
    }
    ensure_dir(config_.data_dir);
}

NullPlatform::~NullPlatform() {
    if (!owns_data_dir_) return;
    std::error_code ec;
    std::filesystem::remove_all(config_.data_dir, ec);
}

std::unique_ptr<tumbra::Storage> NullPlatform::open_storage() {
    if (config_.no_data_dir) return std::make_unique<tumbra::MemoryStorage>();
    return tumbra::open_file_storage(config_.data_dir);
}

glm::ivec2 NullPlatform::drawable_size() const {
    // Rounds rather than truncates: 411 at a scale of 2.625 is 1078.875, so 1079 pixels.
    return {static_cast<int>(std::lround(config_.window_size.x * config_.pixel_scale)),
            static_cast<int>(std::lround(config_.window_size.y * config_.pixel_scale))};
}

PixelRect NullPlatform::safe_area() const {
    const PixelRect& s = config_.safe_area;
    // A rectangle with either side at zero counts as unset and gives the whole drawable, in
    // pixels.
    if (s.w > 0 && s.h > 0) return s;
    const glm::ivec2 d = drawable_size();
    return {0, 0, d.x, d.y};
}

void NullPlatform::vibrate(int milliseconds, float amplitude) {
    if (config_.mobile && milliseconds > 0) vibrations_.push_back({milliseconds, amplitude});
}

bool NullPlatform::poll_event(Event& out) {
    if (events_.empty()) return false;
    out = events_.front();
    events_.pop_front();
    return true;
}

void NullPlatform::wait_event(int timeout_ms) {
    // Recorded even when a queued event makes the wait return with the clock unmoved.
    waits_.push_back(timeout_ms);
    // Nothing can arrive while the test is not running, so the wait lasts its whole time.
    if (events_.empty() && timeout_ms > 0) clock_ms_ += static_cast<std::uint64_t>(timeout_ms);
}

void NullPlatform::set_window_size(glm::vec2 size) {
    // Stored before the event is queued, so whoever handles the resize already reads the new size.
    config_.window_size = size;
    push_event({EventType::Resize, 0, size, {}, false});
}

std::unique_ptr<NullPlatform> make_null_platform(NullConfig config) {
    return std::make_unique<NullPlatform>(std::move(config));
}

}  // namespace platform
