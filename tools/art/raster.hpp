#pragma once
// Turns one icon of the collection into a one-bit shape with librsvg: the icon drawn into a square
// of the canvas, a pixel on where the icon covers at least half of it.
#include <string>

#include "icon_set.hpp"
#include "mask.hpp"

namespace art_tool {

struct Place {
    int x = 0, y = 0, size = 0;  // the square the icon's view box is drawn into
    int quarter_turns = 0;       // clockwise
};

// Throws UnknownIcon for a name the collection lacks, std::runtime_error when librsvg fails.
Mask icon_mask(const IconSet& icons, const std::string& name, int canvas_w, int canvas_h, Place place);

}  // namespace art_tool
