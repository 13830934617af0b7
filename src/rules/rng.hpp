#pragma once
// The run's seeded generator. Its whole state is one 53-bit integer, so it survives
// run.json exactly, even through a JSON reader that keeps numbers as doubles.
//
// A Weyl sequence (the state advanced by an odd constant, modulo 2^53) fed through a
// SplitMix64 finaliser. Seeding: the state becomes mix(seed) modulo 2^53, so nearby
// seeds give unrelated runs; the seed itself is kept only to be saved and shown.

#include <cstdint>

namespace tumbra {

class Rng {
  public:
    static constexpr std::uint64_t STATE_MASK = (std::uint64_t{1} << 53) - 1;

    // Sets the seed and resets the state from it.
    void seed(std::int64_t seed);
    std::int64_t seed() const { return seed_; }

    std::uint64_t state() const { return state_; }
    // Any integer is accepted; only its low 53 bits are state.
    void set_state(std::uint64_t state) { state_ = state & STATE_MASK; }

    // 64 uniform bits; advances the state by one step.
    std::uint64_t next();
    // A uniform integer in 0..n-1 (unbiased, by rejection); 0 without a step when n < 1.
    std::int64_t below(std::int64_t n);
    // A uniform real in [0, 1) from 53 bits.
    double real();

    // A fresh seed from the machine's entropy, in 0..2^31-1 so that it stays short to show.
    static std::int64_t random_seed();

  private:
    std::int64_t seed_ = 0;
    std::uint64_t state_ = 0;
};

}  // namespace tumbra
