// The run's generator: pinned draws, exact state, uniform ranges.

#include "rules/rng.hpp"

#include <gtest/gtest.h>

#include <array>

namespace tumbra {
namespace {

// A change of these numbers changes every seeded run: make it on purpose only.
TEST(Rng, KnownAnswersForASeed) {
    Rng rng;
    rng.seed(777);
    EXPECT_EQ(rng.seed(), 777);
    EXPECT_EQ(rng.state(), 6785868536787571u);
    EXPECT_EQ(rng.next(), 5248493305645665717u);
    EXPECT_EQ(rng.next(), 5236295918235532329u);
    EXPECT_EQ(rng.next(), 16305565705875687839u);

    rng.seed(1);
    const std::array<std::int64_t, 8> dice{2, 2, 1, 4, 4, 1, 2, 1};
    for (std::int64_t expected : dice) EXPECT_EQ(rng.below(6), expected);
    EXPECT_DOUBLE_EQ(rng.real(), 0.76291937586646197);
}

TEST(Rng, StateFitsInADoubleAndRestoresExactly) {
    Rng rng;
    rng.seed(123456789);
    for (int i = 0; i < 1000; ++i) {
        rng.next();
        const std::uint64_t state = rng.state();
        ASSERT_LE(state, Rng::STATE_MASK);
        ASSERT_EQ(static_cast<std::uint64_t>(static_cast<double>(state)), state);
    }
    Rng copy;
    copy.seed(5);  // a different seed; the state alone decides the draws
    copy.set_state(rng.state());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(copy.next(), rng.next());
}

TEST(Rng, SeedingResetsTheState) {
    Rng a;
    a.seed(9);
    a.next();
    a.seed(9);
    Rng b;
    b.seed(9);
    EXPECT_EQ(a.state(), b.state());
}

TEST(Rng, UniformDrawsStayInRange) {
    Rng rng;
    rng.seed(42);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const auto v = rng.below(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++counts[static_cast<std::size_t>(v)];
        const double r = rng.real();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
    EXPECT_EQ(rng.below(1), 0);
    // A range near the 64-bit limit still gives values inside it.
    EXPECT_LT(rng.below(INT64_MAX), INT64_MAX);
}

TEST(Rng, EmptyRangeMakesNoStep) {
    Rng rng;
    rng.seed(3);
    const auto before = rng.state();
    EXPECT_EQ(rng.below(0), 0);
    EXPECT_EQ(rng.below(-5), 0);
    EXPECT_EQ(rng.state(), before);
}

}  // namespace
}  // namespace tumbra
