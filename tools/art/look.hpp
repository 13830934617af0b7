#pragma once
// The one look of every picture: a shape in a ramp of three palette colours (a light step along
// its upper edges, the base, a shade step along its lower edges) inside a dark ink outline, so
// that the pictures sit with the pixel fonts when drawn nearest-neighbour at whole factors.
#include "gfx/image.hpp"
#include "mask.hpp"

namespace art_tool {

struct Ramp {
    gfx::Color light, base, shade;
};

// Ramps made only of the game's palette and die colours.
namespace RAMP {
extern const Ramp gold, brass, red, blue, green, purple, glass, bone, parchment, stone, ink, felt, fire, wood;
}  // namespace RAMP

enum class Outline { Ink, None };

// Paints the shape over what the image holds; the outline takes the empty pixels around it.
void paint(gfx::Image& img, const Mask& shape, const Ramp& ramp, Outline outline = Outline::Ink);
// Paints the shape in one flat colour, no steps and no outline.
void fill(gfx::Image& img, const Mask& shape, gfx::Color color);
// The shape's outer ring of pixels one wide (for rims and frames).
Mask edge(const Mask& shape);

}  // namespace art_tool
