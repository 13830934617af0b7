#pragma once
// Easing curves of tweens: a transition (the curve's shape) and an ease (which end it bends).
//   float y = ui::ease(0.5f, ui::Trans::Back, ui::Ease::Out);   // past 1 before settling
#include <cstdint>

namespace ui {

enum class Trans : std::uint8_t { Linear, Sine, Quad, Cubic, Back };
enum class Ease : std::uint8_t { In, Out, InOut };

// t in 0..1 (clamped) to the eased progress; 0 gives 0 and 1 gives 1 for every curve.
float ease(float t, Trans trans, Ease how);

}  // namespace ui
