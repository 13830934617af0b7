#pragma once
// The face images of the dice: one 40 × 40 picture per distinct face (40 × 44 in the tall form,
// which shows the die's lower edge, for flat 2D pictures), made once and shared by every dice
// table and every flat face picture. Drawn from the die pictures when they exist and from
// colours when they do not.
//   auto six = dice::_face_texture(6, "mult");                  // a Red Face showing six
//   auto split = dice::_face_texture(3, "", "load", 6);          // a 3 that also counts as 6
//   auto other = dice::_face_texture(6, "", "load", 3, 3);       // the same face showing its 6
// Unknown upgrades paint as plain faces, unknown split kinds as no split, numbers outside 1..6
// as the nearest of them.
#include <array>
#include <memory>
#include <string_view>

#include "gfx/texture.hpp"

namespace dice {

constexpr int FACE_SIZE = 40;       // texels across a face image
constexpr int FACE_TALL_SIZE = 44;  // texels down the tall form
constexpr int PEEL = 21;            // texels of the peeled corner of a split face

// 3 × 5 digits for the split corner, rows of 3 from the top, '1' is ink; index = number (0 empty).
extern const std::array<std::string_view, 7> DIGITS;

// number: the pips shown; upgrade: the face upgrade ("" none); split: the split kind ("" none);
// second: the other number in the split corner (0 none); base: the number written first in the
// corner (−1: the number itself); tall: the 40 × 44 form.
std::shared_ptr<gfx::Texture> _face_texture(int number, std::string_view upgrade = "",
                                            std::string_view split = "", int second = 0, int base = -1,
                                            bool tall = false);

// The colour of a split kind's mark; white for a kind that is not one.
gfx::Color split_color(std::string_view kind);

// Forgets every cached face image (the die pictures changed, or a cold start is measured).
void clear_face_cache();

}  // namespace dice
