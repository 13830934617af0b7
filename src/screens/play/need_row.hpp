#pragma once
// The row of die faces under a box's long-press help: the dice that score it now, as they
// count, then the faces it still wants, the missing ones faded.
#include <string_view>

#include "ui/control.hpp"

namespace tumbra {
class Run;
}

namespace screens {

inline constexpr float NEED_PX = 36;  // the width of one face in the row

void need_row(ui::Control* parent, const tumbra::Run& run, std::string_view box);

}  // namespace screens
