#pragma once
// Platform events to the toolkit's pointer events.
#include <optional>

#include "platform/platform.hpp"
#include "ui/control.hpp"

namespace ui {

// The pointer event for a pointer or wheel event; nullopt for the other kinds.
std::optional<PointerEvent> to_pointer_event(const platform::Event& e);
// The typed event for a text, erase or submit event (its text stays in `e`); nullopt for others.
std::optional<TypedEvent> to_typed_event(const platform::Event& e);

}  // namespace ui
