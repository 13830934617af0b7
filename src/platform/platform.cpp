#include "platform/platform.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "version/build_info.hpp"

namespace platform {

std::int64_t Platform::utc_day() const {
    using namespace std::chrono;
    return floor<days>(system_clock::now()).time_since_epoch().count();
}

std::string Platform::version() const {
    return std::string(tumbra::build_version());
}

glm::ivec2 Platform::screen_pixels() const {
    const glm::vec2 px = screen_size() * (pixel_scale() > 0 ? pixel_scale() : 1.0f);
    return {static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))};
}

Insets Platform::safe_insets() const {
    const PixelRect safe = safe_area();
    const glm::ivec2 drawable = drawable_size();
    const float scale = pixel_scale() > 0 ? pixel_scale() : 1.0f;
    if (safe.w <= 0 || safe.h <= 0 || drawable.x <= 0 || drawable.y <= 0) return {};
    auto units = [scale](int px) { return std::ceil(static_cast<float>(std::max(px, 0)) / scale); };
    return {units(safe.x), units(safe.y), units(drawable.x - safe.x - safe.w),
            units(drawable.y - safe.y - safe.h)};
}

}  // namespace platform
