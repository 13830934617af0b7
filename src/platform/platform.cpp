#include "platform/platform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/build_version.hpp"

namespace platform {

std::string Platform::version() const {
    const std::string commit = TUMBRA_GIT_COMMIT;
    return commit.empty() ? std::string(TUMBRA_VERSION_NUMBER)
                          : std::string(TUMBRA_VERSION_NUMBER) + "+" + commit;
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
