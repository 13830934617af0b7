/*
 * Works out what is common to the backends from what each one reports: day, version, display size
 * and insets, plus the game events that key names and controller buttons stand for. Sizes are
 * derived afresh from the backend's virtual calls, so nothing here goes stale when a window moves
 * or resizes. Buttons become either a plain event or, through key_event(), a key press.
 */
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
    // A scale of zero or less counts as 1; 450 x 900 at 1.5 gives 675 x 1350.
    const glm::vec2 px = screen_size() * (pixel_scale() > 0 ? pixel_scale() : 1.0f);
    return {static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))};
}

Insets Platform::safe_insets() const {
    const PixelRect safe = safe_area();
    const glm::ivec2 drawable = drawable_size();
    const float scale = pixel_scale() > 0 ? pixel_scale() : 1.0f;
    if (safe.w <= 0 || safe.h <= 0 || drawable.x <= 0 || drawable.y <= 0) return {};
    // Rounds up so that content stays clear of the edge: 50 pixels at scale 3 become 17 units.
    // Negative margins count as 0.
    auto units = [scale](int px) { return std::ceil(static_cast<float>(std::max(px, 0)) / scale); };
    return {units(safe.x), units(safe.y), units(drawable.x - safe.x - safe.w),
            units(drawable.y - safe.y - safe.h)};
}

Event key_event(Key key) {
    Event e{EventType::Key};
    e.key = key;
    return e;
}

std::optional<Key> key_from_name(std::string_view name) {
    // Relies on Digit1 to Digit6 being consecutive: '4' is Digit1 + 3, Digit4.
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '6')
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (name[0] - '1'));
    if (name == " ") return Key::Space;
    if (name == "ArrowUp") return Key::Up;
    if (name == "ArrowDown") return Key::Down;
    if (name == "ArrowLeft") return Key::Left;
    if (name == "ArrowRight") return Key::Right;
    if (name == "b" || name == "B") return Key::B;
    if (name == "h" || name == "H") return Key::H;
    if (name == "?") return Key::Question;
    return std::nullopt;
}

std::optional<Event> pad_event(PadButton button) {
    switch (button) {
        case PadButton::A:
            return Event{EventType::Submit};
        case PadButton::B:
            return Event{EventType::Back};
        case PadButton::X:
            return key_event(Key::Space);
        case PadButton::Y:
            return key_event(Key::B);
        case PadButton::Start:
            return key_event(Key::H);
        case PadButton::Up:
            return key_event(Key::Up);
        case PadButton::Down:
            return key_event(Key::Down);
        case PadButton::Left:
            return key_event(Key::Left);
        case PadButton::Right:
            return key_event(Key::Right);
        // Back and the two shoulder buttons end here.
        default:
            return std::nullopt;
    }
}

}  // namespace platform
