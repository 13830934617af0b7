/*
 * Turns the run into the flat record that scoring works on, with texts resolved to enums, flags
 * and hook pointers. A full build clears the run facts, sets the boss and table flags, rereads the
 * charms only if they or their order changed, then adds the run's counters and last the dice.
 * read_roll repeats just that last step, so it needs a state already built from the same run. The
 * dice rules come from die_rules, asked with the acting boss.
 */
#include "rules/evaluation_state.hpp"

#include <algorithm>

#include "rules/box_entries.hpp"
#include "rules/charm_hooks.hpp"
#include "rules/data/charms.hpp"
#include "rules/die_rules.hpp"
#include "rules/id_order.hpp"
#include "rules/run.hpp"
#include "rules/saturating.hpp"

namespace tumbra::eval {

// Read for every die of every state: compared as ids, a word at a time.
Mod mod_kind(std::string_view mod) {
    if (mod.empty()) return Mod::none;
    if (same_id(mod, "mult")) return Mod::mult;
    if (same_id(mod, "chips")) return Mod::chips;
    if (same_id(mod, "gold")) return Mod::gold;
    if (same_id(mod, "glass")) return Mod::glass;
    if (same_id(mod, "wild")) return Mod::wild;
    return Mod::none;
}

Split split_kind(std::string_view split) {
    if (split.empty()) return Split::none;
    if (same_id(split, "load")) return Split::load;
    if (same_id(split, "shave")) return Split::shave;
    if (same_id(split, "bridge")) return Split::bridge;
    return Split::none;
}

Kind box_kind(std::string_view box) {
    static constexpr std::pair<std::string_view, Kind> KINDS[] = {
        {"chance", Kind::chance}, {"pair", Kind::pair},   {"twopair", Kind::twopair},
        {"three", Kind::three},   {"small", Kind::small}, {"full", Kind::full},
        {"large", Kind::large},   {"four", Kind::four},   {"yatzy", Kind::yatzy},
    };
    // Upper boxes are recognised by their data entry, before and apart from the ids in KINDS.
    if (Data::cat(box).upper()) return Kind::upper;
    for (const auto& [id, kind] : KINDS)
        if (id == box) return kind;
    return Kind::none;
}

int rank_of(Mod mod) {
    switch (mod) {
        case Mod::glass:
            return 0;
        case Mod::mult:
            return 1;
        case Mod::chips:
            return 2;
        case Mod::gold:
            return 3;
        default:
            return 99;
    }
}

namespace {

void add_facts(const Run& run, std::string_view boss, RollFacts& st) {
    // Dice past the eighth get no facts, which keeps the index inside the fixed arrays.
    st.ndice = std::min<int>(static_cast<int>(run.s.dice.size()), MAX_EVAL_DICE);
    for (int i = 0; i < st.ndice; ++i) {
        const Die& die = run.s.dice[static_cast<std::size_t>(i)];
        DieFacts& d = st.dice[static_cast<std::size_t>(i)];
        d.showing = die.v;
        // Under the pit a 6 keeps showing 6 but has base 1, and the options go through the same
        // mapping, so a wild die there can count as 1 to 5 only.
        d.base = die_rules::shown(boss, die.v);
        d.mod = mod_kind(die_rules::mod_at(boss, die));
        const std::string_view split = Run::split_of(die, die.fi);
        d.split = split_kind(split);
        d.split_other = Run::split_value(die.v, split);
        d.rr = die.rr;
        d.rank = rank_of(d.mod);
        for (int v : die_rules::die_options(boss, die)) d.options.add(die_rules::shown(boss, v));
    }
    // Taken from the full list, so a die beyond the cap still counts as the last one.
    if (!run.s.dice.empty()) st.last_showing = run.s.dice.back().v;
    for (int i = 0; i < st.ndice; ++i)
        st.base_vals[static_cast<std::size_t>(i)] = st.dice[static_cast<std::size_t>(i)].base;
}

// What a roll changes: the dice, the rerolls used and the money.
void add_roll(const Run& run, std::string_view boss, State& st) {
    // Cleared first because options are added to, not replaced, and entries past ndice would
    // otherwise keep old dice and spoil the comparison of states.
    static_cast<RollFacts&>(st) = RollFacts{};
    add_facts(run, boss, st);
    // Needs the facts and base values filled by add_facts.
    st.base_by = by_value(st, st.base_vals);
    st.money = run.s.money;
    st.rerolls_used = run.s.rerollsUsed;
}

void read_charms(const Run& run, bool mirror, CharmFacts& st) {
    const auto& relics = run.s.relics;
    // The lists keep their room from one reading to the next.
    st.die_hooks.clear();
    st.hand_hooks.clear();
    st.echo_slot = -1;
    st.forger_slot = -1;
    // This copy and the flag below are what build_state compares to decide whether the lists still
    // hold.
    st.read_from = relics;
    st.mirrored = mirror;
    const int count = static_cast<int>(relics.size());
    for (int k = 0; k < count; ++k) {
        // With three charms under the mirror the slots are visited 2, 1, 0; the ref keeps the real
        // slot number.
        const int slot = mirror ? count - 1 - k : k;
        const CharmSlot& c = relics[static_cast<std::size_t>(slot)];
        const CharmHooks* hooks = charm_hooks(c.id);
        if (!hooks) continue;
        const Data::Charm* row = Data::relic(c.id);
        const CharmRef ref{slot, c.n, row && row->x, hooks};
        if (hooks->die) st.die_hooks.push_back(ref);
        if (hooks->hand) st.hand_hooks.push_back(ref);
    }
    // Runs in slot order even when mirrored: a later echo overwrites an earlier one, while forger
    // keeps its first slot.
    for (int slot = 0; slot < count; ++slot) {
        const std::string& id = relics[static_cast<std::size_t>(slot)].id;
        if (id == "echo") st.echo_slot = slot;
        if (id == "forger" && st.forger_slot < 0) st.forger_slot = slot;
    }
    st.blower = run.has("blower");
    st.bridgeb = run.has("bridgeb");
    st.fullrules = run.has("fullrules");
    st.jokerwild = run.has("jokerwild");
}

void add_run(const Run& run, State& st) {
    st.hands = run.s.hands;
    st.point_turn = run.s.pointTurn;
    st.heat = run.heat();
    st.on_fire = run.on_fire();
    st.scratched = run.s.scratched;
    st.open_boxes = run.open_boxes();
    st.tricks = static_cast<Int>(run.s.tricks.size());
    st.spent_last = run.s.spentLast.value_or(0);
    st.upper_bonus = run.s.upperBonus;
    st.prev_scratch = run.s.prevScratch;
    st.tumbra_scored = run.tumbra_scored();
    st.uppers_filled = uppers_filled(run.s);
    // A box without a level entry is at level 1.
    st.level_above_one.fill(0);
    // A box at level 3 stores 2.
    for_each_box_entry(run.s.levels,
                       [&](std::size_t b, Int level) { st.level_above_one[b] = sat_sub(level, 1); });
}

}  // namespace

void build_state(const Run& run, State& st) {
    // The charms' facts stay while the charms do; the rest is read anew.
    static_cast<RunFacts&>(st) = RunFacts{};

    const std::string_view boss = run.boss();
    // The snake sets bits 1 and 2, giving a mask of 6; the taxman sets bit 6, giving 64.
    for (int v = 1; v <= 6; ++v)
        if (die_rules::debuffed(boss, v)) st.dead_mask = static_cast<std::uint8_t>(st.dead_mask | 1u << v);
    st.straightener = boss == "straightener";
    st.mirror = boss == "mirror";
    st.leveler = boss == "leveler";
    st.houseedge = boss == "houseedge";
    st.brokenrung = boss == "brokenrung";
    st.bouncer = boss == "bouncer";
    st.auditor = boss == "auditor";
    st.miser = boss == "miser";
    st.relics_on = run.relics_on();
    const std::string_view table = run.table();
    st.oneshot = table == "oneshot";
    st.blackjack = table == "blackjack";
    st.shortnight = table == "shortnight";
    // Must follow the line that sets st.mirror. A new state starts with no charms and mirrored
    // false, so a run without charms under another boss keeps the defaults.
    if (st.mirrored != st.mirror || st.read_from != run.s.relics) read_charms(run, st.mirror, st);
    add_run(run, st);
    add_roll(run, boss, st);
}

void read_roll(const Run& run, State& st) {
    add_roll(run, run.boss(), st);
}

std::shared_ptr<const State> build_state(const Run& run) {
    auto st = std::make_shared<State>();
    build_state(run, *st);
    return st;
}

}  // namespace tumbra::eval
