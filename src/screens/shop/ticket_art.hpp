#pragma once
// A ticket picture: the named picture at twice its size, or a small drawn ticket tilted on its
// side with a short text on it. The ticket packs' tiles and the sealed pack use it.
#include <string>

#include "screens/kit/kit_style.hpp"

namespace ui {
class Control;
}

namespace screens {

class Kit;

ui::Control* _ticket(Kit& kit, ui::Control* parent, const std::string& path, const std::string& text,
                     Color fill);

}  // namespace screens
