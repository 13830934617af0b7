// The Night's card is held box by box, yet reads, walks and saves like a map sorted by id,
// other keys (an odd save's) included.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/run.hpp"

namespace tumbra {
namespace {

// The same entries in a BoxMap and in a std::map, walked side by side.
std::vector<std::pair<std::string, Int>> walk(const BoxMap<Int>& map) {
    std::vector<std::pair<std::string, Int>> out;
    for (const auto& [id, value] : map) out.emplace_back(std::string(id), value);
    return out;
}
std::vector<std::pair<std::string, Int>> walk(const std::map<std::string, Int>& map) {
    return {map.begin(), map.end()};
}

TEST(BoxMap, WalksInIdOrderWithOtherKeys) {
    const std::vector<std::vector<std::pair<std::string, Int>>> cases = {
        {},
        {{"yatzy", 1}, {"n1", 2}, {"chance", 3}},
        {{"zzz", 1}, {"aaa", 2}, {"pair", 3}, {"n6", 4}, {"large", 5}},
        {{"pairs", 1}, {"pai", 2}, {"pair", 3}, {"twopairs", 4}},  // others right beside boxes
        {{"bogus", 7}},
    };
    for (const auto& entries : cases) {
        BoxMap<Int> box_map;
        std::map<std::string, Int> plain;
        for (const auto& [id, value] : entries) {
            box_map[id] = value;
            plain[id] = value;
        }
        EXPECT_EQ(walk(box_map), walk(plain));
        EXPECT_EQ(box_map.size(), plain.size());
        for (const auto& [id, value] : entries) {
            ASSERT_TRUE(box_map.contains(id)) << id;
            EXPECT_EQ(box_map.find(id)->second, value) << id;
            EXPECT_EQ(box_map.at(id), value) << id;
        }
        EXPECT_EQ(box_map.find("four"), box_map.end());
        EXPECT_EQ(box_map.at("four"), 0);
    }
}

TEST(BoxMap, EraseLeavesNoEntry) {
    BoxMap<std::vector<Int>> used{{"pair", {30}}, {"bogus", {1}}};
    used.erase("pair");
    used.erase("bogus");
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(used.contains("pair"));
    // A box filled again starts from nothing.
    EXPECT_TRUE(used["pair"].empty());
    EXPECT_EQ(used.size(), 1U);
}

// A save whose card holds a key the card doesn't have reads back and writes out the same.
TEST(BoxMap, OddKeysSurviveASave) {
    tumbra::Run run;
    run.start("standard", 1, 4);
    run.s.used["bogus"] = {5};
    run.s.levels["zzz"] = 3;
    run.s.encore["aaa"] = 2;
    run.s.reopened["pair"] = 1;
    run.eval_cache.mark_stale();
    const std::string text = run.save_text();
    tumbra::Run copy;
    ASSERT_TRUE(copy.from_save_text(text));
    EXPECT_EQ(copy.s, run.s);
    EXPECT_EQ(copy.save_text(), text);
}

}  // namespace
}  // namespace tumbra
