#pragma once
// What the face application says: the pending item's name, why a face can't
// take the item, and the preview's lines. Plain functions of the run and its dice.
#include <string>
#include <string_view>

#include "rules/run.hpp"

namespace screens {

// The name of a face upgrade or, when it is none, of a split kind.
std::string _pending_name(std::string_view id);
std::string _pending_desc(std::string_view id);
// Why face f of die i can't take the pending item; "" when it can. The same limits the run
// keeps when it puts the face on.
std::string _apply_block(const tumbra::Run& run, int die, int f, std::string_view pending);
// No face of any die can take the pending item.
bool nothing_can_take(const tumbra::Run& run);

inline constexpr std::string_view NOTHING_CAN_TAKE =
    "Nothing in your set can take this. Leave and it's dropped.";

// The preview's line and note for face f of die i with the pending item on it ("" for no note),
// and whether the note warns (an upgrade it replaces).
struct PreviewWords {
    std::string line, note;
    bool warn = false;
};
PreviewWords preview_words(const tumbra::Run& run, int die, int f);

}  // namespace screens
