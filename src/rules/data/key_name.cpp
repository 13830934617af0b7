/*
 * Turns an unlock key into its shown name by splitting it at the first colon and letting the kind
 * choose a catalogue or a fixed text. An unknown key is no error: without a colon or with an
 * unknown kind it comes back whole, and a known catalogue kind with an unknown id falls back to
 * the bare id.
 */
#include "rules/data/key_name.hpp"

#include "rules/data/bosses.hpp"
#include "rules/data/charms.hpp"
#include "rules/data/faces.hpp"
#include "rules/data/modes.hpp"
#include "rules/data/tricks.hpp"

namespace tumbra::Data {
namespace {

// The name field of a row, or the bare id when the catalogue has no such row.
template <class Row>
std::string name_or_id(const Row* row, std::string_view id) {
    return std::string(row ? row->name : id);
}

}  // namespace

std::string key_name(std::string_view key) {
    const auto colon = key.find(':');
    if (colon == std::string_view::npos) return std::string(key);
    const std::string_view kind = key.substr(0, colon);
    const std::string_view id = key.substr(colon + 1);
    if (kind == "charm") return name_or_id(relic(id), id);
    if (kind == "trick") return name_or_id(trick(id), id);
    if (kind == "boss") return name_or_id(boss(id), id);
    if (kind == "face") return name_or_id(enh(id), id);
    if (kind == "split") return name_or_id(split(id), id);
    // The id plays no part for pack, rarity and dice keys: each of these kinds has one fixed text.
    if (kind == "pack") return "Jumbo Packs";
    if (kind == "ticket") {
        if (id == "encore") return "Extra Box tickets";
        if (id == "jackpot") return "Jackpot Tickets";
        return std::string(id);
    }
    if (kind == "rarity") return "Legendary charms";
    if (kind == "system") {
        if (id == "bets") return "The Rail";
        if (id == "alley") return "The Back Alley";
        return std::string(id);
    }
    if (kind == "dice") return "A sixth die";
    // "table:marked" gives "Marked Card table"; an id with no row still gets the suffix.
    if (kind == "table") return name_or_id(table(id), id) + " table";
    return std::string(key);
}

}  // namespace tumbra::Data
