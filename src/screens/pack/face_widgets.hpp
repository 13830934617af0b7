#pragma once
// Flat pictures of die faces for the pack and face-application screens, and a frame to ring one.
//   _face_rect(row, 6, "mult", "", 44);      // a Red Face six, 44 wide and 48.4 high
//   _die_face(row, die, 2, 40);              // the third face of a die as it is now
#include <string_view>

#include "rules/run.hpp"

namespace ui {
class Control;
}

namespace screens {

// One die face from the dice table's face images, `size` wide and 1.1 times that high, letting
// input through. With a split kind the corner shows the number and its split value; with
// own_number (> 0) the pips show `number` and the corner shows own_number first.
ui::Control* _face_rect(ui::Control* parent, int number, std::string_view upgrade, std::string_view split,
                        float size, int own_number = 0);
// Face f of a die as it is; a Wild Face is drawn without its split kind.
ui::Control* _die_face(ui::Control* parent, const tumbra::Die& die, int f, float size, bool fill = false);

}  // namespace screens
