/*
 * Keeps the rows for face upgrades, split faces and face ticket weights in constant arrays and
 * publishes them as spans. enh() and split() look up the id a die stores through find_row, which
 * hashes a table on the first call for its row type and gives null for an unknown id.
 */
#include "rules/data/faces.hpp"

#include "rules/data/lookup.hpp"

namespace tumbra::Data {
namespace {

constexpr FaceUpgrade ENH_ROWS[] = {
    {"mult", "Red Face", "+4 Mult when this face scores"},
    {"chips", "Blue Face", "+30 Chips when this face scores"},
    {"gold", "Gold Face", "Earn $2 when this face scores"},
    {"glass", "Glass Face", "×2 Mult when this face scores. 1 in 8 chance to shatter"},
    {"wild", "Wild Face", "Counts as any number. One per die"},
};

constexpr std::string_view ENH_ORDER_ROWS[] = {"mult", "chips", "gold", "glass", "wild"};

constexpr SplitKind SPLIT_ROWS[] = {
    {"load", "Tumbra Face", "This face also counts as 6", "f0c35a"},
    {"shave", "Shaved Face", "This face also counts as 1", "5aa6ff"},
    {"bridge", "Bridge Face", "This face also counts as the next number up (6 counts as 1)", "6fcf97"},
};

// The weights add up to 101, so with every row in the draw "die" has 1 chance in 101. It has no
// row in either table above: enh("die") and split("die") return null.
constexpr FaceWeight FACE_WEIGHT_ROWS[] = {
    {"mult", 30}, {"chips", 30}, {"gold", 11}, {"glass", 11}, {"load", 5},
    {"shave", 5}, {"bridge", 4}, {"wild", 4},  {"die", 1},
};

}  // namespace

constinit const std::span<const FaceUpgrade> ENH{ENH_ROWS};
constinit const std::span<const std::string_view> ENH_ORDER{ENH_ORDER_ROWS};
constinit const std::span<const SplitKind> SPLIT{SPLIT_ROWS};
constinit const std::span<const FaceWeight> FACE_PACK_WEIGHTS{FACE_WEIGHT_ROWS};

const FaceUpgrade* enh(std::string_view id) {
    return find_row(ENH, id);
}
const SplitKind* split(std::string_view id) {
    return find_row(SPLIT, id);
}

}  // namespace tumbra::Data
