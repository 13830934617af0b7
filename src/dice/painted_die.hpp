#pragma once
// The paint of one die of a dice table: per face, its face image, and for a split face the
// material that cross-fades its two numbers.
#include <array>
#include <memory>

#include "dice/dice_table.hpp"
#include "gfx/material.hpp"

namespace dice {

struct DiceTable::Painted {
    std::array<std::shared_ptr<gfx::Texture>, 6> face;
    std::array<std::shared_ptr<gfx::Material>, 6> split;  // kept across repaints
    std::array<bool, 6> is_split{};
};

}  // namespace dice
