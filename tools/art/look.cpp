/*
 * Colours one-bit shapes into images. paint gives a shape its three-step ramp and optional ink
 * outline, fill lays one flat colour, and edge derives a thin ring that can be filled in turn.
 * paint and fill leave the other pixels of the image alone, so callers build a picture from back
 * to front.
 */
#include "look.hpp"

#include "art/palette.hpp"

namespace art_tool {

namespace P = art::PAL;
namespace RAMP {
const Ramp gold{P::parchment, P::gold, P::brass};
const Ramp brass{P::brass_light, P::brass, P::wood};
const Ramp red{P::mult, art::die_colors("mult").body, P::boss};
const Ramp blue{P::glass, P::chips, art::die_colors("chips").body};
const Ramp green{P::uncommon, P::ok, P::felt};
const Ramp purple{P::glass, P::wild, P::panel};
const Ramp glass{art::die_colors("glass").body, P::glass, art::die_colors("glass").pips};
const Ramp bone{P::text, P::bone, P::bone_shade};
const Ramp parchment{P::text, P::parchment, P::muted};
const Ramp stone{P::muted, P::dim, P::wood};
const Ramp ink{P::dim, P::ink, P::ink};
const Ramp felt{P::felt, P::felt_dark, P::panel};
const Ramp fire{P::gold, P::mult, P::boss};
const Ramp wood{P::brass, P::wood, P::ink};
}  // namespace RAMP

namespace {

bool thick_below(const Mask& m, int x, int y) {
    return m.at(x, y + 1) && m.at(x, y + 2);
}
bool thick_above(const Mask& m, int x, int y) {
    return m.at(x, y - 1) && m.at(x, y - 2);
}

}  // namespace

// A column of three pixels at rows 4 to 6 comes out light, base, shade; a column of two stays
// base, as neither end has two more pixels behind it.
void paint(gfx::Image& img, const Mask& shape, const Ramp& ramp, Outline outline) {
    for (int y = 0; y < shape.h; ++y)
        for (int x = 0; x < shape.w; ++x) {
            if (shape.at(x, y)) {
                // Steps only on strokes three pixels deep or more: a thin line keeps its base colour.
                gfx::Color c = ramp.base;
                if (!shape.at(x, y - 1) && thick_below(shape, x, y))
                    c = ramp.light;
                else if (!shape.at(x, y + 1) && thick_above(shape, x, y))
                    c = ramp.shade;
                img.set_pixel(x, y, c);
            } else if (outline == Outline::Ink) {
                // Diagonal neighbours count too. Only cells inside the mask are visited, so a
                // shape touching the grid's border has no outline on that side.
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) near = shape.at(x + dx, y + dy);
                if (near) img.set_pixel(x, y, art::PAL::ink);
            }
        }
}

void fill(gfx::Image& img, const Mask& shape, gfx::Color color) {
    for (int y = 0; y < shape.h; ++y)
        for (int x = 0; x < shape.w; ++x)
            if (shape.at(x, y)) img.set_pixel(x, y, color);
}

// Cells outside the grid are empty, so a shape cut off by the border gets a ring there too; pixels
// beside a hole also count.
Mask edge(const Mask& shape) {
    Mask out(shape.w, shape.h);
    for (int y = 0; y < shape.h; ++y)
        for (int x = 0; x < shape.w; ++x)
            if (shape.at(x, y) &&
                !(shape.at(x - 1, y) && shape.at(x + 1, y) && shape.at(x, y - 1) && shape.at(x, y + 1)))
                out.set(x, y);
    return out;
}

}  // namespace art_tool
