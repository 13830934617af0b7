#pragma once
// Face upgrades, split faces and the draw weights of face tickets.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct FaceUpgrade {
    std::string_view id;  // the text a die keeps in its mods
    std::string_view name;
    std::string_view desc;
};

struct SplitKind {
    std::string_view id;  // the text a die keeps in its split
    std::string_view name;
    std::string_view desc;
    std::string_view color;  // six hex digits, RGB
};

struct FaceWeight {
    std::string_view id;  // a face upgrade, a split kind or "die"
    int w = 0;
};

extern const std::span<const FaceUpgrade> ENH;
extern const std::span<const std::string_view> ENH_ORDER;  // the build screen's legend
extern const std::span<const SplitKind> SPLIT;
extern const std::span<const FaceWeight> FACE_PACK_WEIGHTS;  // the order of the weighted walk

const FaceUpgrade* enh(std::string_view id);
const SplitKind* split(std::string_view id);

}  // namespace tumbra::Data
