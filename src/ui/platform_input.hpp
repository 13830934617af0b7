#pragma once
// Platform events to the toolkit's pointer events.
#include <optional>

#include "platform/platform.hpp"
#include "ui/control.hpp"

namespace ui {

// The pointer event for a pointer or wheel event; nullopt for the other kinds.
std::optional<PointerEvent> to_pointer_event(const platform::Event& e);

}  // namespace ui
