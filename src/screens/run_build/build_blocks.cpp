// The build screen's lists: bosses, charms, tricks, the dice face by face, the face legend and
// the scorecard with every box's level.
#include "rules/data.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/run_build/build_screen.hpp"
#include "ui/widgets.hpp"

namespace screens {

// Shows the current boss in a full panel and the next one smaller and faded below it. A boss
// missing from the table is shown by its id.
void BuildScreen::_bosses(ui::Control* page) {
    const auto& r = run();
    kit._divider(page, "BOSSES");
    auto* now = kit._panel(page, "boss");
    auto* row = kit._hbox(now, 8);
    kit._boss_icon(row, r.s.boss, 2.0f)->size_flags_v = ui::SHRINK_CENTER;
    auto* text = kit._vbox(row, 0);
    text->size_flags_h = ui::EXPAND_FILL;
    const auto* boss = tumbra::Data::boss(r.s.boss);
    kit._label(text, "TONIGHT'S PIT BOSS", T_S, MUTED);
    kit._label(text, upper(boss ? boss->name : r.s.boss), T_H, GOLD);
    // Tonight's text is asked of the run, while the next boss below gets the plain text of the
    // table.
    kit._wrap(text, r.boss_desc(r.s.boss), T_S, TEXT);

    auto* later = kit._panel(page, "dark");
    later->modulate.a = 0.6f;
    auto* lrow = kit._hbox(later, 8);
    kit._boss_icon(lrow, r.s.nextBoss, 1.0f)->size_flags_v = ui::SHRINK_CENTER;
    const auto* next = tumbra::Data::boss(r.s.nextBoss);
    kit._wrap(lrow,
              "LATER · NEXT NIGHT'S BOSS: " + std::string(next ? next->name : r.s.nextBoss) + " · " +
                  std::string(next ? next->desc : ""),
              T_S, MUTED);
}

// Lists the charms in the order the run holds them, one panel each, or a single hint when there
// are none.
void BuildScreen::_charms(ui::Control* page) {
    const auto& r = run();
    kit._divider(page, "CHARMS");
    if (r.s.relics.empty()) {
        kit._wrap(page, "No charms yet. Buy them in the Back Room after each Point.", T_B, MUTED);
        return;
    }
    for (std::size_t i = 0; i < r.s.relics.size(); ++i) {
        const auto& slot = r.s.relics[i];
        const auto* charm = tumbra::Data::relic(slot.id);
        auto* panel = kit._panel(page, "panel");
        auto* row = kit._hbox(panel, 8);
        // The number shown starts at 1 while the slots start at 0: the first charm reads "1" but
        // is slot 0 for relic_live.
        kit._label(row, std::to_string(i + 1), T_H, MUTED)->size_flags_v = ui::SHRINK_CENTER;
        kit._relic_icon(row, slot.id, 0.75f)->size_flags_v = ui::SHRINK_CENTER;
        auto* text = kit._vbox(row, 0);
        text->size_flags_h = ui::EXPAND_FILL;
        std::string name(charm ? charm->name : slot.id);
        // Asked by slot and not by id, so each copy of a repeated charm gets its own answer. An
        // empty answer leaves the name as it is.
        const std::string live = r.relic_live(static_cast<int>(i));
        if (!live.empty()) name += "   " + live;
        kit._label(text, name, T_B, TEXT);
        kit._wrap(text, std::string(charm ? charm->desc : ""), T_S, MUTED);
    }
}

// One panel for each trick held, so duplicates appear twice. Unlike the bar on the play screen,
// this list has no limit on how many it shows, and its entries can't be tapped.
void BuildScreen::_tricks(ui::Control* page) {
    const auto& r = run();
    kit._divider(page, "TRICKS");
    if (r.s.tricks.empty()) {
        kit._wrap(page, "No tricks. Buy them in the Back Room and use them mid-turn.", T_B, MUTED);
        return;
    }
    for (const auto& id : r.s.tricks) {
        const auto* trick = tumbra::Data::trick(id);
        auto* panel = kit._panel(page, "panel");
        auto* row = kit._hbox(panel, 8);
        // The icon is centred by height, so it stays level with the middle of a description that
        // wraps over several lines.
        kit._trick_icon(row, id, 36)->size_flags_v = ui::SHRINK_CENTER;
        auto* text = kit._vbox(row, 0);
        text->size_flags_h = ui::EXPAND_FILL;
        kit._label(text, std::string(trick ? trick->name : id), T_B, TEXT);
        kit._wrap(text, std::string(trick ? trick->desc : ""), T_S, MUTED);
    }
}

// One row a die, with its six faces by index from 0 to 5, whichever of them is up.
void BuildScreen::_dice(ui::Control* page) {
    kit._divider(page, "DICE");
    auto* panel = kit._panel(page, "panel");
    auto* rows = kit._vbox(panel, 4);
    const auto& dice = run().s.dice;
    for (std::size_t d = 0; d < dice.size(); ++d) {
        auto* row = kit._hbox(rows, 4);
        auto* name = kit._label(row, "Die " + std::to_string(d + 1), T_B, MUTED);
        // A fixed least width for the name makes the first tile of each row start at the same
        // place.
        name->set_custom_min_size({52, 0});
        for (int f = 0; f < 6; ++f) kit._face_tile(row, dice[d], f);
    }
}

// Explains the face kinds in the order of ENH_ORDER, then the splits. An id in that order with no
// entry in the table is skipped without leaving a gap.
void BuildScreen::_face_legend(ui::Control* page) {
    auto* panel = kit._panel(page, "dark");
    auto* box = kit._vbox(panel, 2);
    for (std::string_view id : tumbra::Data::ENH_ORDER)
        if (const auto* e = tumbra::Data::enh(id))
            kit._wrap(box, std::string(e->name) + " · " + std::string(e->desc), T_S, TEXT);
    for (const auto& k : tumbra::Data::SPLIT)
        kit._wrap(box, std::string(k.name) + " · " + std::string(k.desc) + " (shown as 3/6)", T_S, TEXT);
}

// One row for each box of the card in the order of CATS, whether or not the run has touched it.
// The values shown are worked out here from the box's base, its gain a level and its level.
void BuildScreen::_scorecard(ui::Control* page) {
    const auto& r = run();
    kit._divider(page, "SCORECARD");
    auto* panel = kit._panel(page, "parchment");
    auto* rows = kit._vbox(panel, 0);
    for (const auto& b : tumbra::Data::CATS) {
        const std::string id(b.id);
        const auto it = r.s.levels.find(id);
        // A box with no entry is at level 1, and a stored value below 1 counts as 1 too, so level
        // - 1 in the sums below can't go negative.
        const int level = it == r.s.levels.end() ? 1 : static_cast<int>(std::max<tumbra::Int>(1, it->second));
        const tumbra::Int uses = r.uses(b.id);
        // A box the run has grown (a level up, or more than one use a Night) stands out.
        const bool grown = level > 1 || uses > 1;
        // A box that hasn't grown gets the same panel with a transparent fill, so the rows keep
        // one layout and only the colour differs.
        auto* cell =
            rows->add<ui::Panel>(_flat(grown ? hex(0xf3d9a4) : gfx::TRANSPARENT, gfx::TRANSPARENT, 0, 3));
        cell->mouse_filter = ui::MouseFilter::Pass;
        auto* row = kit._hbox(cell, 6);
        const Color ink = grown ? INK : INK_DIM;
        auto* name = kit._label(row, std::string(b.name), T_B, ink);
        name->size_flags_h = ui::EXPAND_FILL;
        kit._label(row, "Lv" + std::to_string(level), T_B, ink);
        // Level 1 is the base, and each level above it adds lc chips and lm mult. A box with 20
        // chips and 10 a level shows 20 + 10 × 2 = 40 at level 3. The cast comes before the
        // product, so the product is made in the wider type.
        const long long chips = b.chips + static_cast<long long>(b.lc) * (level - 1);
        const double mult = b.mult + b.lm * (level - 1);
        auto* cm =
            kit._label(row, std::to_string(chips) + " × " + tumbra::Run::num(mult), T_B, ink, ui::Align::End);
        // The least widths here and on the next label keep the two columns lined up from row to
        // row, as the name takes the space left over.
        cm->set_custom_min_size({70, 0});
        auto* per = kit._label(row, std::to_string(uses) + "/round", T_B, ink, ui::Align::End);
        per->set_custom_min_size({64, 0});
    }
}

}  // namespace screens
