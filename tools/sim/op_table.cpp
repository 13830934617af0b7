/*
 * Ties operation names to calls on Run and decodes the argument types that need their own reading.
 * operations() builds the table once, by_name() indexes it with pointers into it, and find_op()
 * picks an entry by name and argument count. Arguments are decoded only when the entry's handler
 * is called, so an operation that was found can still refuse the form of what it is given.
 */
#include "sim/op_table.hpp"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/json_text.hpp"

namespace tumbra::sim {

// Any JSON value other than these two texts, a number or null included, compares unequal and is
// refused with out left untouched.
bool decode(const json& j, Run::Rolled& out) {
    if (j == "all") {
        out = Run::Rolled::all;
    } else if (j == "unheld") {
        out = Run::Rolled::unheld;
    } else {
        return false;
    }
    return true;
}

// As a plain function this wins over the decode template for a json argument, so a value of any
// kind, null included, reaches the operation without passing through the strict readers.
bool decode(const json& j, json& out) {
    out = j;
    return true;
}

bool decode(const json& j, JsonObject& out) {
    // Refusing arrays, texts and null here lets patch walk the value by its keys.
    if (!j.is_object()) return false;
    out.value = j;
    return true;
}

namespace {

// Merges the keys into the saved form's "S" and loads the result: any situation can be set up.
// It goes through the saved text, which keeps the order of the fill counts.
bool patch(Run& run, JsonObject keys) {
    std::optional<nlohmann::ordered_json> save = parse_ordered_object(run.save_text());
    // Nothing has been written to the run yet, so it stays as it was. The false is the operation's
    // result, which is a different answer from the error for arguments of the wrong form.
    if (!save) return false;
    // The merge goes one level deep: patching {"a": {"b": 1}} replaces the whole of "a" and keeps
    // none of its other keys. Keys not named in the patch keep their values. The conversion is
    // needed because the two JSON types differ, and objects inside a patched value come in sorted
    // key order, as plain json holds them.
    for (auto& [key, value] : keys.value.items()) (*save)["S"][key] = nlohmann::ordered_json(value);
    // An indent of -1 writes the text on one line. The replace handler turns bytes that aren't
    // valid UTF-8 into the replacement character, where the default handler would throw.
    return run.from_save_text(save->dump(-1, ' ', false, json::error_handler_t::replace));
}

// Run::blind_name is overloaded, so its bare name can't be handed to call(). This wrapper stands
// for the form without arguments, and the cast in the table picks the one taking an int. Taking a
// const Run makes with_run mark it as a query.
std::string_view current_blind_name(const Run& run) {
    return run.blind_name();
}

using Entry = std::pair<std::string_view, Op>;

// Internal operations (a leading underscore) and the random helpers are left out: a
// player, or a test playing like one, never calls them.
const std::vector<Entry>& operations() {
    // Whether an entry counts as writing follows from the signature: non-const members and helpers
    // taking Run& do, const members, static members and helpers taking const Run& don't. A JSON
    // array after the function holds the values of its last parameters, so "roll" without its last
    // argument decodes "all". These values go through the same decoding as sent ones, so a badly
    // formed default shows up only when a call leaves that argument out.
    static const std::vector<Entry> ops = {
        // Making a run and its saved form.
        {"start", call(&Run::start, json::array({"standard", 1, -1, json::array(), "standard"}))},
        {"start_tutorial", call(&Run::start_tutorial)},
        {"load", call(&Run::from_save)},
        {"save", call(&Run::to_save)},
        {"patch", with_run(&patch)},
        {"new_die", call(&Run::new_die)},
        {"new_run_stats", call(&Run::new_run_stats)},
        {"boss_for", call(&Run::boss_for, json::array({json::array()}))},
        {"pick_boss", call(&Run::pick_boss)},
        // Derived queries.
        {"lvl", call(&Run::lvl)},
        {"table", call(&Run::table)},
        {"has", call(&Run::has)},
        {"avail", call(&Run::avail)},
        {"boss", call(&Run::boss)},
        {"uses", call(&Run::uses)},
        {"uses_left", call(&Run::uses_left)},
        {"next_marked", call(&Run::next_marked)},
        {"scoreable", call(&Run::scoreable)},
        {"open_boxes", call(&Run::open_boxes)},
        {"hands_per_round", call(&Run::hands_per_round)},
        {"rerolls_per_turn", call(&Run::rerolls_per_turn)},
        {"relics_on", call(&Run::relics_on)},
        {"mod_of", call(&Run::mod_of)},
        {"mod_at", call(&Run::mod_at)},
        {"shown", call(&Run::shown)},
        {"debuffed", call(&Run::debuffed)},
        {"heat_cap", call(&Run::heat_cap)},
        {"heat", call(&Run::heat)},
        {"on_fire", call(&Run::on_fire)},
        {"split_value", call(&Run::split_value)},
        {"can_split", call(&Run::can_split)},
        // Box matching and evaluation.
        {"matches", call(&Run::matches)},
        {"die_options", call(&Run::die_options)},
        {"split_of", call(&Run::split_of)},
        {"tumbra_scored", call(&Run::tumbra_scored)},
        {"joker_active", call(&Run::joker_active)},
        {"evaluate", call(&Run::evaluate)},
        {"score_with", call(&Run::score_with)},
        {"score_idx", call(&Run::score_idx)},
        {"fmt", call(&Run::fmt)},
        {"num", call(&Run::num)},
        {"relic_live", call(&Run::relic_live)},
        // Targets and pay.
        {"ante_base", call(&Run::ante_base)},
        {"target_of", call(&Run::target_of)},
        {"target", call(&Run::target)},
        {"pace", call(&Run::pace)},
        {"blind_name", with_run(&current_blind_name)},
        {"blind_name", call(static_cast<std::string_view (Run::*)(int) const>(&Run::blind_name))},
        {"blind_pay", call(&Run::blind_pay)},
        {"boss_desc", call(&Run::boss_desc)},
        {"interest_cap", call(&Run::interest_cap)},
        {"interest", call(&Run::interest)},
        {"payout_total", call(&Run::payout_total)},
        // Turns.
        {"start_turn", call(&Run::start_turn)},
        {"roll", call(&Run::roll, json::array({"all"}))},
        {"hold", call(&Run::hold)},
        {"can_reroll", call(&Run::can_reroll)},
        {"reroll", call(&Run::reroll)},
        {"score", call(&Run::score)},
        {"card_stars", call(&Run::card_stars)},
        {"upper_bonus_value", call(&Run::upper_bonus_value)},
        // Night progression.
        {"play", call(&Run::play)},
        {"start_blind", call(&Run::start_blind)},
        {"collect", call(&Run::collect)},
        {"skip_shop", call(&Run::skip_shop)},
        {"apply_tag", call(&Run::apply_tag)},
        {"next_blind", call(&Run::next_blind)},
        {"advance_blind", call(&Run::advance_blind)},
        {"go_endless", call(&Run::go_endless)},
        // The shop, packs and faces.
        {"stock_shop", call(&Run::stock_shop)},
        {"buy", call(&Run::buy)},
        {"sell", call(&Run::sell)},
        {"move_left", call(&Run::move_left)},
        {"restock_cost", call(&Run::restock_cost)},
        {"restock", call(&Run::restock)},
        {"pack_tickets", call(&Run::pack_tickets)},
        {"face_tickets", call(&Run::face_tickets)},
        {"choose_ticket", call(&Run::choose_ticket)},
        {"apply_face", call(&Run::apply_face)},
        {"can_take_split", call(&Run::can_take_split, json::array({""}))},
        {"split_count", call(&Run::split_count)},
        {"can_wild", call(&Run::can_wild)},
        {"wild_count", call(&Run::wild_count)},
        // Tricks.
        {"max_tricks", call(&Run::max_tricks)},
        {"use_trick", call(&Run::use_trick, json::array({-1, -1}))},
        {"use_box_trick", call(&Run::use_box_trick)},
        {"trick_face", call(&Run::trick_face, json::array({-1}))},
        {"trick_sell_price", call(&Run::trick_sell_price)},
        {"sell_trick", call(&Run::sell_trick)},
        // The Rail.
        {"bets_on", call(&Run::bets_on)},
        {"rail_prob", call(&Run::rail_prob)},
        {"rail_pays", call(&Run::rail_pays)},
        {"rail_pays_tenths", call(&Run::rail_pays_tenths)},
        {"rail_offers", call(&Run::rail_offers)},
        {"rail_night", call(&Run::rail_night)},
        {"rail_used_tonight", call(&Run::rail_used_tonight)},
        {"can_rail", call(&Run::can_rail)},
        {"place_rail", call(&Run::place_rail)},
        {"rail_riding", call(&Run::rail_riding)},
        {"rail_status", call(&Run::rail_status)},
        // The Back Alley.
        {"alley_people", call(&Run::alley_people)},
        {"alley_choices", call(&Run::alley_choices)},
        {"alley_choose", call(&Run::alley_choose)},
        {"leave_alley", call(&Run::leave_alley)},
    };
    return ops;
}

// The operations by name: one name may take different argument counts.
const std::unordered_map<std::string_view, std::vector<const Op*>>& by_name() {
    // Built on the first call and then shared. The keys view string literals, which last as long
    // as the program.
    static const auto index = [] {
        std::unordered_map<std::string_view, std::vector<const Op*>> map;
        // Binding by reference matters, as the address kept must be that of the entry in the
        // static table and not of a copy. The table is const and never grows, so the pointers stay
        // valid.
        for (const auto& [name, op] : operations()) map[name].push_back(&op);
        return map;
    }();
    return index;
}

}  // namespace

const Op* find_op(std::string_view name, std::size_t arg_count, bool& known) {
    const auto found = by_name().find(name);
    known = found != by_name().end();
    if (!known) return nullptr;
    // The first entry whose range holds the count wins, so entries sharing a name need ranges that
    // don't overlap. "blind_name" finds the wrapper with 0 arguments and the int form with 1; with
    // 2 it gives nullptr while known is true.
    for (const Op* op : found->second)
        if (arg_count >= op->min_args && arg_count <= op->max_args) return op;
    return nullptr;
}

// The names must match the table's keys. "patch" is not among them, since it begins from the save
// text of a run that exists.
bool makes_run(std::string_view name) {
    return name == "start" || name == "start_tutorial" || name == "load";
}

}  // namespace tumbra::sim
