// The first Night of a few seeds, against the checked-in catalogue. A difference means the
// draws changed: regenerate with scripts/update-seed-catalogue.sh only when that is meant.

#include "sim/seed_catalogue.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tumbra::sim {
namespace {

TEST(SeedCatalogue, TheFirstNightOfEachSeedIsAsCheckedIn) {
    std::ifstream file(TUMBRA_SEED_CATALOGUE);
    ASSERT_TRUE(file) << "missing " << TUMBRA_SEED_CATALOGUE;
    std::stringstream checked_in;
    checked_in << file.rdbuf();
    std::ostringstream now;
    write_seed_catalogue(now);
    EXPECT_EQ(now.str(), checked_in.str())
        << "the draws changed; if that is meant, run scripts/update-seed-catalogue.sh";
}

}  // namespace
}  // namespace tumbra::sim
