#include "ui/frame_bridge.hpp"

#include <algorithm>
#include <cmath>

#include "ui/platform_input.hpp"

namespace ui {

double FrameBridge::clock() const {
    return start_ms_ ? static_cast<double>(platform_.now_ms() - *start_ms_) / 1000.0 : 0.0;
}

void FrameBridge::event(const platform::Event& e) {
    if (e.type == platform::EventType::Resize) ui_.resize(platform_.window_size());
    if (auto p = to_pointer_event(e)) ui_.pointer(*p);
    if (auto t = to_typed_event(e)) ui_.typed(*t);
}

bool FrameBridge::update(double dt) {
    if (!start_ms_) start_ms_ = platform_.now_ms() - static_cast<std::uint64_t>(ui_.real_now() * 1000.0);
    if (ui_.window_size().x > 0)
        ui_.set_pixel_scale(static_cast<float>(platform_.drawable_size().x) / ui_.window_size().x);
    // Timers keep the platform's time across rests; frames stepped faster than the clock (a
    // test, a screenshot) still move the timers on by their steps.
    ui_.frame_at(std::max(clock(), ui_.real_now() + dt), static_cast<float>(dt));
    if (auto wait = ui_.next_timer_wait()) {
        loop_.wake_at(platform_.now_ms() + static_cast<std::uint64_t>(std::ceil(*wait * 1000.0)));
    }
    const Ui::Motion motion = ui_.motion();
    loop_.set_ambient_only(motion == Ui::Motion::Ambient);
    return motion != Ui::Motion::Still;
}

}  // namespace ui
