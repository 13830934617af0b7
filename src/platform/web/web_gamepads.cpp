/*
 * Turns presses on game controllers into events. Two browser callbacks count the controllers
 * plugged in, and sample() compares each button with its state at the previous call, passing only
 * changes from up to down to the sink. A press that begins and ends between two calls goes unseen.
 * The callbacks hold a pointer to this object, so it must stay in place while they are registered.
 */
#include "platform/web/web_gamepads.hpp"

#include <emscripten/html5.h>

#include <optional>
#include <string_view>

namespace platform {
namespace {

// The buttons of the standard layout, by their place in it.
std::optional<PadButton> standard_button(int i) {
    // Places 6, 7, 10 and 11, the triggers and stick presses, give no event.
    switch (i) {
        case 0:
            return PadButton::A;
        case 1:
            return PadButton::B;
        case 2:
            return PadButton::X;
        case 3:
            return PadButton::Y;
        case 4:
            return PadButton::LeftShoulder;
        case 5:
            return PadButton::RightShoulder;
        case 8:
            return PadButton::Back;
        case 9:
            return PadButton::Start;
        case 12:
            return PadButton::Up;
        case 13:
            return PadButton::Down;
        case 14:
            return PadButton::Left;
        case 15:
            return PadButton::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

WebGamepads::WebGamepads(Sink sink) : sink_(std::move(sink)) {
    auto plugged = [](int type, const EmscriptenGamepadEvent* e, void* self) -> EM_BOOL {
        auto* pads = static_cast<WebGamepads*>(self);
        if (type == EMSCRIPTEN_EVENT_GAMEPADCONNECTED) {
            ++pads->plugged_;
        } else {
            if (pads->plugged_ > 0) --pads->plugged_;
            // The next controller may get the same index and must start with all buttons up.
            pads->down_.erase(e->index);
        }
        return EM_FALSE;
    };
    emscripten_set_gamepadconnected_callback(this, EM_FALSE, plugged);
    emscripten_set_gamepaddisconnected_callback(this, EM_FALSE, plugged);
}

void WebGamepads::sample() {
    // The status calls below read the snapshot taken here.
    if (plugged_ == 0 || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = emscripten_get_num_gamepads();
    for (int p = 0; p < count; ++p) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(p, &state) != EMSCRIPTEN_RESULT_SUCCESS || !state.connected)
            continue;
        if (std::string_view(state.mapping) != "standard") continue;
        // A new entry starts all false, so a button already down when first seen counts as a
        // press.
        auto& down = down_[state.index];
        for (int b = 0; b < BUTTONS && b < state.numButtons; ++b) {
            const bool now = state.digitalButton[b];
            // Down, down, up over three calls gives one event, at the first.
            if (now && !down[static_cast<std::size_t>(b)])
                if (const auto button = standard_button(b))
                    if (auto e = pad_event(*button)) sink_(*e);
            down[static_cast<std::size_t>(b)] = now;
        }
    }
}

}  // namespace platform
