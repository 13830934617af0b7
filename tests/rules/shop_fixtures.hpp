#pragma once
// Helpers shared by the shop, pack, face and trick tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/data/feats.hpp"
#include "rules/run.hpp"

namespace tumbra::test_support {

// Every key that some feat unlocks: what a profile that has earned no feat keeps locked.
inline std::vector<std::string> locked_before_any_feat() {
    std::vector<std::string> locked;
    for (const Data::Feat& feat : Data::FEATS)
        for (std::string_view key : feat.unlocks) locked.emplace_back(key);
    return locked;
}

// A fresh run standing in its shop, with an empty list of offers.
inline Run run_in_shop(Int seed = 11, std::vector<std::string> locked = {}) {
    Run run;
    run.start("standard", 1, seed, std::move(locked));
    run.s.phase = Phase::Shop;
    run.s.money = 100;
    return run;
}

// One refused call: the set-up that makes it refused and the call, which answers whether it acted.
struct Refusal {
    const char* why;
    std::function<void(Run&)> setup;
    std::function<bool(Run&)> call;
};

// Every refused call leaves the saved run byte for byte as it was, generator included.
inline void expect_refusals_change_nothing(const Run& base, const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        Run run = base;
        c.setup(run);
        const std::string before = run.save_text();
        EXPECT_FALSE(c.call(run)) << c.why;
        EXPECT_EQ(run.save_text(), before) << c.why;
    }
}

}  // namespace tumbra::test_support
