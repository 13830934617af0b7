#include "platform/null/null_platform.hpp"

#include <unistd.h>

#include <cmath>

#include "platform/storage/file_storage.hpp"
#include "platform/user_dirs.hpp"

namespace platform {

NullPlatform::NullPlatform(NullConfig config)
    : config_(std::move(config)),
      resources_(config_.resource_roots.empty() ? Resources::standard() : Resources(config_.resource_roots)) {
    if (config_.data_dir.empty()) {
        // A folder of its own, even for several platforms in one process.
        static int count = 0;
        config_.data_dir = std::filesystem::temp_directory_path() /
                           ("tumbra-null-" + std::to_string(::getpid()) + "-" + std::to_string(++count)) / "";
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
    return tumbra::open_file_storage(config_.data_dir);
}

glm::ivec2 NullPlatform::drawable_size() const {
    return {static_cast<int>(std::lround(config_.window_size.x * config_.pixel_scale)),
            static_cast<int>(std::lround(config_.window_size.y * config_.pixel_scale))};
}

PixelRect NullPlatform::safe_area() const {
    const PixelRect& s = config_.safe_area;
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
    waits_.push_back(timeout_ms);
    // Nothing can arrive while the test is not running, so the wait lasts its whole time.
    if (events_.empty() && timeout_ms > 0) clock_ms_ += static_cast<std::uint64_t>(timeout_ms);
}

void NullPlatform::set_window_size(glm::vec2 size) {
    config_.window_size = size;
    push_event({EventType::Resize, 0, size, {}, false});
}

std::unique_ptr<NullPlatform> make_null_platform(NullConfig config) {
    return std::make_unique<NullPlatform>(std::move(config));
}

}  // namespace platform
