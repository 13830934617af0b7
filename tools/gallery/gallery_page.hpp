#pragma once
// The gallery's one page: every kind of control, the die button in each state and the chip,
// built into a Ui for a person to look at.
#include "ui/ui.hpp"

namespace gallery {

void build(ui::Ui& u);

}  // namespace gallery
