#pragma once
// Where the run stands: choosing a Point, playing it, counting it in, shopping, in the Back
// Alley, lost or won. run.json keeps the phase as its word ("select", "play", ...); in memory
// it is this enum, so a mistyped phase does not compile.

#include <array>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace tumbra {

enum class Phase { Select, Play, Cleared, Shop, Alley, Over, Won };

// The saved words, in the enum's order.
inline constexpr std::array<std::string_view, 7> PHASE_WORDS{"select", "play", "cleared", "shop",
                                                             "alley",  "over", "won"};

constexpr std::string_view phase_word(Phase phase) {
    return PHASE_WORDS[static_cast<std::size_t>(phase)];
}

// The phase a saved word names; none for a word the game never writes.
constexpr std::optional<Phase> phase_named(std::string_view word) {
    for (std::size_t i = 0; i < PHASE_WORDS.size(); ++i)
        if (PHASE_WORDS[i] == word) return static_cast<Phase>(i);
    return std::nullopt;
}

// A run that has ended, lost or won.
constexpr bool phase_ended(Phase phase) {
    return phase == Phase::Over || phase == Phase::Won;
}

std::ostream& operator<<(std::ostream& out, Phase phase);  // its word, for test messages

}  // namespace tumbra
