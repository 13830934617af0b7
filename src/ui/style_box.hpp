#pragma once
// The toolkit's controls are framed by the drawing layer's StyleBox (gfx/style_box.hpp).
#include "gfx/style_box.hpp"

namespace ui {

using StyleBox = gfx::StyleBox;

}  // namespace ui
