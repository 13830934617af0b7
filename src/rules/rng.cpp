#include "rules/rng.hpp"

#include <random>

namespace tumbra {
namespace {

// Odd, so the Weyl sequence visits every 53-bit state before repeating.
constexpr std::uint64_t GAMMA = (0x9E3779B97F4A7C15ull >> 11) | 1u;

constexpr std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Rng::seed(std::int64_t seed) {
    seed_ = seed;
    state_ = mix(static_cast<std::uint64_t>(seed)) & STATE_MASK;
}

std::uint64_t Rng::next() {
    state_ = (state_ + GAMMA) & STATE_MASK;
    return mix(state_);
}

std::int64_t Rng::below(std::int64_t n) {
    if (n < 1) return 0;
    const auto range = static_cast<std::uint64_t>(n);
    // Values under this threshold would make the low residues more likely.
    const std::uint64_t threshold = (0 - range) % range;
    for (;;) {
        const std::uint64_t r = next();
        if (r >= threshold) return static_cast<std::int64_t>(r % range);
    }
}

double Rng::real() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::int64_t Rng::random_seed() {
    std::random_device device;
    return static_cast<std::int64_t>(device() & 0x7FFFFFFFu);
}

}  // namespace tumbra
