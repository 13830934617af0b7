#pragma once
// A flat picture of one die face for 2D screens (the scorecard's needed dice, face tickets, the
// face application): the tall face image at a given width and 1.1 times that height, scaled
// pixel-sharp, letting input through.
//   auto* need = row->add_child(dice::face_picture(36, 4, "gold"));
//   auto* as_six = row->add_child(dice::face_picture(36, 6, "", "load", 3));  // a 3 counted as 6
#include <memory>
#include <string_view>

#include "ui/widgets.hpp"

namespace dice {

// Without a split kind the face has no corner mark. With one, the corner shows the number and
// its split value; with own_number given (> 0) the pips show `number` and the corner shows
// own_number first and `number` second (a split face counted as its other number).
std::shared_ptr<ui::TextureRect> face_picture(float width, int number, std::string_view upgrade = "",
                                              std::string_view split = "", int own_number = 0);

}  // namespace dice
