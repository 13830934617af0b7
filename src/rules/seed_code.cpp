/*
 * Packs a deal into 60 bits spelled as twelve base 32 digits, and unpacks it again. The seed sits
 * highest, then level, set, table and the check in the lowest bits, and both directions must agree
 * on that layout. Sets and tables are stored by their position in the data lists, so reordering
 * those lists changes what existing codes mean.
 */
#include "rules/seed_code.hpp"

#include <cctype>

#include "rules/data.hpp"
#include "rules/stable_hash.hpp"

namespace tumbra {
namespace {

// Crockford's base 32: no I, L, O or U, so a code never mixes up 1 and I or 0 and O.
constexpr std::string_view DIGITS = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int CODE_LENGTH = 12;  // 60 bits: seed 40, level 3, set 4, table 4, check 9
constexpr int CHECK_BITS = 9;

template <class Row>
int index_of(std::span<const Row> rows, std::string_view id) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == id) return static_cast<int>(i);
    return -1;
}

// Keeps the low 9 bits of the hash. Changing the hashed values would make codes already handed out
// fail.
std::uint64_t check_of(std::uint64_t payload) {
    return stable_hash({static_cast<std::int64_t>(payload), std::string_view("seed")}) &
           ((1u << CHECK_BITS) - 1);
}

int digit_value(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const auto at = DIGITS.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string seed_code(const SeedDeal& deal) {
    const int set = index_of(Data::SETS, deal.set), table = index_of(Data::TABLES, deal.table);
    // Set and table get 4 bits each, hence 15 as their highest position; levels 1 to 6 are stored
    // as 0 to 5.
    if (set < 0 || set > 15 || table < 0 || table > 15 || deal.level < 1 || deal.level > 6 || deal.seed < 0 ||
        deal.seed > MAX_CODED_SEED)
        return "";
    std::uint64_t payload = static_cast<std::uint64_t>(deal.seed);
    payload = payload << 3 | static_cast<std::uint64_t>(deal.level - 1);
    payload = payload << 4 | static_cast<std::uint64_t>(set);
    payload = payload << 4 | static_cast<std::uint64_t>(table);
    std::uint64_t bits = payload << CHECK_BITS | check_of(payload);
    std::string code(CODE_LENGTH + 2, '-');
    for (int i = CODE_LENGTH - 1; i >= 0; --i) {
        // Filled from the last digit back. Adding i / 4 skips the dashes at positions 4 and 9:
        // digit 3 stays at 3, digit 4 goes to 5 and digit 11 to 13.
        code[static_cast<std::size_t>(i + i / 4)] = DIGITS[bits & 31];
        bits >>= 5;
    }
    return code;
}

std::optional<SeedDeal> read_seed_code(std::string_view code) {
    std::uint64_t bits = 0;
    int digits = 0;
    for (char c : code) {
        if (c == '-' || c == ' ') continue;
        const int v = digit_value(c);
        // A thirteenth digit is refused before it can push the first ones out of place.
        if (v < 0 || ++digits > CODE_LENGTH) return std::nullopt;
        bits = bits << 5 | static_cast<std::uint64_t>(v);
    }
    if (digits != CODE_LENGTH) return std::nullopt;
    const std::uint64_t payload = bits >> CHECK_BITS;
    if ((bits & ((1u << CHECK_BITS) - 1)) != check_of(payload)) return std::nullopt;
    const auto table = static_cast<std::size_t>(payload & 15),
               set = static_cast<std::size_t>(payload >> 4 & 15);
    const int level = static_cast<int>(payload >> 8 & 7) + 1;
    // The bit fields can hold more than the lists do, so positions are checked before they are
    // used as indexes.
    if (set >= Data::SETS.size() || table >= Data::TABLES.size() || level > 6) return std::nullopt;
    return SeedDeal{std::string(Data::SETS[set].id), level, std::string(Data::TABLES[table].id),
                    static_cast<std::int64_t>(payload >> 11)};
}

}  // namespace tumbra
