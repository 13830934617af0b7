// The nine-slice frames: panels, the dice table, cards and the progress bar. Each corner slice
// is the frame's margin wide and drawn unstretched; the edges between are even along their
// length, so stretching them keeps the look. Rims are four pixels deep at most: the panels keep
// the plain frames' insets of 4 at the top and bottom.
#include <algorithm>

#include "art/palette.hpp"
#include "recipe.hpp"

namespace art_tool {
namespace {

// One band of a frame, `width` pixels deep: its ramp's light on the top and left sides, its
// shade on the bottom and right, or its base all round when flat.
struct Band {
    const Ramp* ramp;
    int width;
    bool flat = false;
};

gfx::Image framed(int size, std::initializer_list<Band> bands, gfx::Color inside, int corner) {
    gfx::Image img(size, size, inside);
    const int last = size - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int d = std::min({x, y, last - x, last - y});
            // A stepped round corner: pixels beyond it stay clear.
            const int cx = std::max({corner - x, x - (last - corner), 0});
            const int cy = std::max({corner - y, y - (last - corner), 0});
            if (cx * cx + cy * cy > corner * corner) {
                img.set_pixel(x, y, gfx::TRANSPARENT);
                continue;
            }
            int depth = 0;
            for (const Band& b : bands) {
                if (d < depth + b.width) {
                    const bool upper = std::min(x, y) == d;
                    img.set_pixel(x, y, b.flat ? b.ramp->base : upper ? b.ramp->light : b.ramp->shade);
                    break;
                }
                depth += b.width;
            }
        }
    return img;
}

// Rivets on the four corners of a brass frame.
void rivets(gfx::Image& img, int at) {
    const int far = img.width() - 1 - at;
    for (auto [x, y] : {std::pair{at, at}, {far, at}, {at, far}, {far, far}}) {
        img.set_pixel(x, y, art::PAL::brass_light);
        img.set_pixel(x + 1, y + 1, art::PAL::wood);
    }
}

}  // namespace

void add_frame_recipes(std::vector<Recipe>& out) {
    const Ramp ink_line{art::PAL::ink, art::PAL::ink, art::PAL::ink};
    out.push_back(
        {"ui/frame_brass.png", 48, 48, "", Kind::Other, [=](const IconSet&) {
             auto img = framed(48, {{&ink_line, 1}, {&RAMP::brass, 2}, {&ink_line, 1}}, art::PAL::panel, 2);
             rivets(img, 6);
             return img;
         }});
    out.push_back({"ui/felt_table.png", 48, 48, "", Kind::Other, [=](const IconSet&) {
                       return framed(
                           48, {{&ink_line, 1}, {&RAMP::wood, 2}, {&RAMP::brass, 1, true}, {&ink_line, 1}},
                           art::PAL::felt, 3);
                   }});
    out.push_back({"ui/frame_parchment.png", 24, 24, "", Kind::Other, [=](const IconSet&) {
                       return framed(24, {{&ink_line, 1}, {&RAMP::brass, 2}, {&RAMP::parchment, 1}},
                                     art::PAL::parchment, 1);
                   }});
    out.push_back({"ui/bar_bg.png", 12, 12, "", Kind::Other, [=](const IconSet&) {
                       return framed(12, {{&ink_line, 1}, {&RAMP::brass, 1, true}}, art::PAL::ink, 1);
                   }});
    out.push_back({"ui/bar_fill.png", 12, 12, "", Kind::Other, [=](const IconSet&) {
                       return framed(12, {{&RAMP::green, 2}}, art::PAL::ok, 0);
                   }});
}

}  // namespace art_tool
