/*
 * Holds the scorecard's rows and help texts and answers lookups by box id. Card positions come
 * from a 32-slot table built at compile time: card_mult searches for a multiplier that keeps the
 * ids apart, card_slots fills the table with it, and card_index probes a single slot. cat builds
 * on card_index, while cat_help searches its own list. The table is packed with id_word but probed
 * with IdLess::prefix, so both must give the same number for the same id.
 */
#include "rules/data/boxes.hpp"

#include <array>
#include <cstdint>
#include <iterator>

#include "rules/data/lookup.hpp"
#include "rules/id_order.hpp"

namespace tumbra::Data {
namespace {

constexpr Box BOX_ROWS[] = {
    {"n1", "Ones", 1, 15, 2, 15, 2},
    {"n2", "Twos", 2, 15, 2, 15, 2},
    {"n3", "Threes", 3, 15, 2, 15, 2},
    {"n4", "Fours", 4, 15, 2, 15, 2},
    {"n5", "Fives", 5, 15, 2, 15, 2},
    {"n6", "Sixes", 6, 15, 2, 15, 2},
    {"chance", "Chance", 0, 0, 1, 10, 1},
    {"pair", "Pair", 0, 15, 2, 15, 1},
    {"twopair", "Two Pair", 0, 20, 2, 15, 1},
    {"three", "Three of a Kind", 0, 30, 3, 20, 2},
    {"small", "Small Straight", 0, 30, 4, 20, 2},
    {"full", "Full House", 0, 45, 4, 25, 2},
    {"large", "Large Straight", 0, 45, 5, 30, 3},
    {"four", "Four of a Kind", 0, 60, 7, 30, 3},
    {"yatzy", "TUMBRA!", 0, 100, 10, 35, 3},
};

static_assert(std::size(BOX_ROWS) == 15, "the card's maps hold one slot per box of fifteen");

struct BoxHelp {
    std::string_view id;
    std::string_view text;
};

constexpr BoxHelp HELP_ROWS[] = {
    {"n1", "Adds up your 1s. Counts toward the upper bonus."},
    {"n2", "Adds up your 2s. Counts toward the upper bonus."},
    {"n3", "Adds up your 3s. Counts toward the upper bonus."},
    {"n4", "Adds up your 4s. Counts toward the upper bonus."},
    {"n5", "Adds up your 5s. Counts toward the upper bonus."},
    {"n6", "Adds up your 6s. Counts toward the upper bonus."},
    {"chance", "Takes any roll and adds up your five highest dice. A safety net for a bad turn."},
    {"pair", "Two of the same number."},
    {"twopair", "Two different pairs, like 3-3 and 5-5."},
    {"three", "Three of the same number."},
    {"small", "Four numbers in a row, like 2-3-4-5."},
    {"full", "Three of one number and two of another."},
    {"large", "Five in a row: 1-2-3-4-5 or 2-3-4-5-6."},
    {"four", "Four of the same number."},
    {"yatzy", "Five of the same number. Rolling another one later pays this bonus again (the joker rule)."},
};

// Lets cat return a reference for an unknown id too; face 0 makes it a lower box.
constexpr Box NO_BOX{};

// The rules ask a box's place on the card by its id all the time, so the card has its own
// table: every box id fits in eight bytes, read as one number (as IdLess reads them), and a
// multiplier chosen here sends the fifteen to fifteen different slots of thirty-two.
constexpr std::uint64_t id_word(std::string_view id) {
    std::uint64_t w = 0;
    // The first character goes into the top byte and short ids are filled with zero bytes, so "n1"
    // becomes 0x6E31000000000000.
    for (std::size_t i = 0; i < 8; ++i) w = w << 8 | (i < id.size() ? static_cast<unsigned char>(id[i]) : 0u);
    return w;
}

constexpr std::size_t card_slot(std::uint64_t word, std::uint64_t mult) {
    // The product wraps at 64 bits, and the shift keeps its top five bits, a slot from 0 to 31.
    return (word * mult) >> 59;
}

constexpr std::uint64_t card_mult() {
    // Steps of 2 keep the multiplier odd. The loop has no bound, so if no multiplier fits, the
    // compiler gives up with an error instead of building a table with clashes.
    for (std::uint64_t mult = 0x9E3779B97F4A7C15ull;; mult += 2) {
        std::uint32_t taken = 0;
        bool apart = true;
        for (const Box& box : BOX_ROWS) {
            // One bit per slot: a bit already set in taken means two ids collide.
            const std::uint32_t bit = 1u << card_slot(id_word(box.id), mult);
            apart = apart && (taken & bit) == 0;
            taken |= bit;
        }
        if (apart) return mult;
    }
}

constexpr std::uint64_t CARD_MULT = card_mult();

struct CardSlot {
    std::uint64_t word = 0;
    std::size_t size = 0;
    int index = -1;
};

constexpr std::array<CardSlot, 32> card_slots() {
    std::array<CardSlot, 32> slots{};
    for (std::size_t i = 0; i < std::size(BOX_ROWS); ++i) {
        const std::string_view id = BOX_ROWS[i].id;
        slots[card_slot(id_word(id), CARD_MULT)] = CardSlot{id_word(id), id.size(), static_cast<int>(i)};
    }
    return slots;
}

constexpr std::array<CardSlot, 32> CARD_SLOTS = card_slots();

static_assert(
    [] {
        for (const Box& box : BOX_ROWS)
            if (box.id.empty() || box.id.size() > 8) return false;
        return true;
    }(),
    "the card's table reads every box id as one eight-byte number");

}  // namespace

constinit const std::span<const Box> CATS{BOX_ROWS};

const Box& cat(std::string_view id) {
    const int b = card_index(id);
    return b < 0 ? NO_BOX : BOX_ROWS[b];
}

int card_index(std::string_view id) {
    if (id.size() > 8) return -1;
    const std::uint64_t word = IdLess::prefix(id);
    const CardSlot& slot = CARD_SLOTS[card_slot(word, CARD_MULT)];
    // A foreign id can land in any slot, so the whole word is compared. The size tells an id from
    // the same id with trailing zero bytes. Unused slots keep index -1, which is also the answer
    // for an empty id.
    return slot.word == word && slot.size == id.size() ? slot.index : -1;
}

std::string_view cat_help(std::string_view id) {
    const BoxHelp* row = find_row(std::span<const BoxHelp>(HELP_ROWS), id);
    return row ? row->text : std::string_view{};
}

}  // namespace tumbra::Data
