#pragma once
// The ways to play a run: difficulty levels, starting sets and variant tables.

#include <span>
#include <string_view>

namespace tumbra::Data {

struct Level {
    std::string_view name;
    std::string_view desc;
};

struct DiceSet {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    std::string_view unlock;  // shown while the set is locked; "" for sets always open
};

struct Table {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
};

extern const std::span<const Level> LEVELS;  // indexed by level - 1
extern const std::span<const DiceSet> SETS;
extern const std::span<const std::string_view> SET_ORDER;
extern const std::span<const Table> TABLES;
extern const std::span<const std::string_view> TABLE_ORDER;

const DiceSet* set(std::string_view id);
const Table* table(std::string_view id);

}  // namespace tumbra::Data
