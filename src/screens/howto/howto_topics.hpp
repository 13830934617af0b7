#pragma once
// The how-to page's help topics, in the order the page shows them.
#include <array>
#include <string_view>

namespace screens {

struct HowtoTopic {
    std::string_view title;
    std::string_view text;
};

extern const std::array<HowtoTopic, 11> HOWTO;

}  // namespace screens
