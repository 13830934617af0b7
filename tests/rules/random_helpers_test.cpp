// rnd, pick and weighted: their results and their exact draw counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "run_fixtures.hpp"

namespace tumbra {
namespace {

using test_support::draws_of;

tumbra::Run seeded(Int seed) {
    tumbra::Run run;
    run.rng.seed(seed);
    return run;
}

TEST(RandomHelpers, PickCostsOneDrawPerElementButOne) {
    // The number of draws follows size alone, one less than size and none for an empty list, while
    // the length is the smaller of size and n: {3, 5, 3, 2} asks for five of three and gets three
    // after two draws.
    const struct {
        std::size_t size, n, expected_len;
        int draws;
    } cases[] = {{6, 2, 2, 5}, {6, 1, 1, 5}, {5, 2, 2, 4},    {1, 1, 1, 0},
                 {0, 2, 0, 0}, {3, 5, 3, 2}, {15, 15, 15, 14}};
    for (const auto& c : cases) {
        for (Int seed = 0; seed < 20; ++seed) {
            tumbra::Run run = seeded(seed);
            std::vector<int> list(c.size);
            for (std::size_t i = 0; i < c.size; ++i) list[i] = static_cast<int>(i);
            std::vector<int> got;
            EXPECT_EQ(draws_of(run, [&] { got = run.pick(list, c.n); }), c.draws) << c.size << " " << c.n;
            ASSERT_EQ(got.size(), c.expected_len);
            EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), got.size()) << "elements repeat";
        }
    }
}

TEST(RandomHelpers, PickShufflesFromTheLastIndexDown) {
    // Replays the walk by hand: i from the last index down to 1, swapping with rnd(i + 1).
    tumbra::Run run = seeded(99);
    // The twin has the same seed, so its rnd calls give the numbers pick will use.
    tumbra::Run twin = seeded(99);
    std::vector<std::string> list{"a", "b", "c", "d", "e"};
    std::vector<std::string> expected = list;
    // i is unsigned, so stopping at 1 keeps it from wrapping; five elements give rnd the bounds 5,
    // 4, 3 and 2.
    for (std::size_t i = expected.size() - 1; i >= 1; --i)
        std::swap(expected[i], expected[static_cast<std::size_t>(twin.rnd(static_cast<Int>(i) + 1))]);
    EXPECT_EQ(run.pick(list, 5), expected);
}

TEST(RandomHelpers, WeightedWalksTheIdsInOrder) {
    const std::vector<Weight> weights{{"one", 1}, {"three", 3}};
    int first = 0;
    for (Int seed = 0; seed < 400; ++seed) {
        tumbra::Run run = seeded(seed);
        tumbra::Run twin = seeded(seed);
        // Scaled to the total weight, 1 + 3: an r of 0.8 falls to "one", 2.5 to "three".
        const double r = twin.rnd_real() * 4;
        std::string_view got;
        EXPECT_EQ(draws_of(run, [&] { got = run.weighted(weights); }), 1);
        EXPECT_EQ(got, r < 1 ? "one" : "three") << r;
        first += got == "one";
    }
    // A quarter of 400 seeds is about 100 hits, and the bounds leave 40 either way for chance.
    EXPECT_GT(first, 60);
    EXPECT_LT(first, 140);
}

TEST(RandomHelpers, WeightedFallsBackToTheFirstId) {
    // Zero weights never put r below 0, so the walk ends without a match.
    tumbra::Run run = seeded(1);
    const std::vector<Weight> zero{{"x", 0}, {"y", 0}};
    EXPECT_EQ(run.weighted(zero), "x");
    EXPECT_EQ(run.weighted({}), "");
}

TEST(RandomHelpers, RndOfOneStillDraws) {
    tumbra::Run run = seeded(4);
    // Starts outside the range, so the 0 below must come from rnd.
    Int got = -1;
    EXPECT_EQ(draws_of(run, [&] { got = run.rnd(1); }), 1);
    EXPECT_EQ(got, 0);
}

}  // namespace
}  // namespace tumbra
