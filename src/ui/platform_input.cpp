/*
 * Translates platform events into the toolkit's pointer and typed events. The two converters
 * accept separate kinds, so a caller such as FrameBridge can offer each event to both and at most
 * one answers.
 */
#include "ui/platform_input.hpp"

namespace ui {

std::optional<PointerEvent> to_pointer_event(const platform::Event& e) {
    // The shared fields are copied first; the switch then sets the kind or drops the whole event.
    PointerEvent p{.pos = e.pos, .wheel = e.wheel, .pointer = e.pointer, .touch = e.touch};
    switch (e.type) {
        case platform::EventType::PointerDown:
            p.kind = PointerKind::Down;
            return p;
        case platform::EventType::PointerMove:
            p.kind = PointerKind::Move;
            return p;
        case platform::EventType::PointerUp:
            p.kind = PointerKind::Up;
            return p;
        case platform::EventType::Wheel:
            p.kind = PointerKind::Wheel;
            return p;
        default:
            return std::nullopt;
    }
}

std::optional<TypedEvent> to_typed_event(const platform::Event& e) {
    switch (e.type) {
        case platform::EventType::Text:
            return TypedEvent{TypedKind::Text, e.text};
        case platform::EventType::Erase:
            // Erase and submit carry no text, so that field is left empty.
            return TypedEvent{TypedKind::Erase, {}};
        case platform::EventType::Submit:
            return TypedEvent{TypedKind::Submit, {}};
        default:
            return std::nullopt;
    }
}

}  // namespace ui
