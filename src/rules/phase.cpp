/*
 * Lets a Phase be streamed as its saved word.
 */
#include "rules/phase.hpp"

#include <ostream>

namespace tumbra {

std::ostream& operator<<(std::ostream& out, Phase phase) {
    return out << phase_word(phase);
}

}  // namespace tumbra
