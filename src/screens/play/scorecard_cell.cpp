// One box of the scorecard: its name, its level and uses, what it holds or would score now, the
// marks of its state (selected, best, closed, scratched, the boss's tags), and its taps.
#include <numbers>

#include "gfx/utf8.hpp"
#include "rules/data.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/play/card_cursor.hpp"
#include "screens/play/card_palette.hpp"
#include "screens/play/need_row.hpp"
#include "screens/play/play_screen.hpp"
#include "session/sound.hpp"
#include "ui/shapes.hpp"

namespace screens {
namespace {

constexpr Color BEST_FILL = hex(0x1d1210);
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
constexpr float CELL_INSET = 8;   // the name and the value keep this clear of the cell's sides
constexpr float NAME_GAP = 4;     // the name keeps at least this clear of the value
constexpr float NAME_SIZE = T_B;  // every box's name, in every state of its cell, at 100 %

// About how wide a cell is: the card fills the page, three upper boxes or two lower ones a row.
float cell_width(float window, bool upper_box, bool alone) {
    const float card = window - 2 * M - 6;
    return alone ? card : card / (upper_box ? 3.0f : 2.0f);
}

// The cell's frame: ruled on the right and below, or framed all round when selected or best.
ui::StyleBox cell_style(Color fill, bool selected, bool best_open) {
    if (selected || best_open) {
        auto s = ui::StyleBox::flat(fill, selected ? hex(0xb07d1e) : hex(0xd9a53a), 2);
        return s.set_content(CELL_INSET, 0, CELL_INSET, 0);
    }
    auto s = ui::StyleBox::flat(fill, LINE);
    s.border_width = {0, 0, 1, 1};
    return s.set_content(CELL_INSET, 0, CELL_INSET, 0);
}

// A small tag in the cell's top left corner.
struct CornerTag {
    std::string text;
    Color ink, fill;
};
constexpr float TAG_GAP = 2;

void corner_tag(Kit& kit, ui::Control* tags, const CornerTag& t) {
    auto style = ui::StyleBox::flat(t.fill, gfx::TRANSPARENT, 0, 3);
    style.set_content(3, 0, 3, 0);
    auto* tag = tags->add<ui::Panel>(style);
    tag->mouse_filter = ui::MouseFilter::Ignore;
    kit._label(tag, t.text, T_S, t.ink);
}

// The width of a row of tags, as the cell lays them.
float tags_width(const std::vector<CornerTag>& tags) {
    float w = 0;
    for (const auto& t : tags) w += (w > 0 ? TAG_GAP : 0) + text_width(t.text, T_S) + 6;
    return w;
}

// The corner tags of an open box: those showing now, or (`may`) every one that can show during
// this Point, for which the box's name keeps room. The joker's tag comes and goes with the dice
// once TUMBRA! has scored; the others hold for the whole Point.
std::vector<CornerTag> corner_tags(const tumbra::Run& r, std::string_view box, bool joker, bool may) {
    const auto& s = r.s;
    const std::string_view rule = r.boss();
    const Color white = hex(0xffffff);
    std::vector<CornerTag> tags;
    if (rule == "miser" && (box == "chance" || box == "pair" || box == "twopair"))
        tags.push_back({"MISER", white, TAG_RED});
    if (rule == "auditor" && tumbra::Data::cat(box).upper()) tags.push_back({"½", white, TAG_RED});
    if (s.boss == "ban" && s.blind < 2 && s.banPick == box) tags.push_back({"BAN", white, TAG_RED});
    if ((may ? r.tumbra_scored() : joker) && (box == "full" || box == "small" || box == "large"))
        tags.push_back({"JOKER", hex(0x1d1210), hex(0xb99cf0)});
    return tags;
}

// The best box's badge. Beside the value, `right` pixels left of the cell's right edge, where the
// cell is wide enough; else on a line of its own under the name (`words`), shown only where the
// cell is tall enough for it. It covers nothing either way, and the gold frame says BEST alone
// where it does not show.
void best_badge(Kit& kit, ui::Control* cell, ui::Control* words, float right, bool beside) {
    auto style = ui::StyleBox::flat(BEST_FILL, GOLD, 1, 3);
    style.set_content(4, 0, 4, 0);
    auto* ribbon = (beside ? cell : words)->add<ui::Panel>(style);
    ribbon->name = "best";
    ribbon->mouse_filter = ui::MouseFilter::Ignore;
    ribbon->size_flags_h = ui::SHRINK_BEGIN;
    kit._label(ribbon, "BEST", T_S, GOLD);
    const glm::vec2 m = ribbon->min_size();
    if (beside) {
        ribbon->set_anchors({1, 0.5f, 1, 0.5f}, {-right - m.x, -m.y / 2, -right, m.y / 2});
        return;
    }
    ribbon->set_visible(false);
    const float others = words->min_size().y;  // the name and its note
    cell->on_resized = [cell, ribbon, need = others + m.y + 2] {
        const bool room = cell->size().y >= need;
        if (ribbon->visible() != room) ribbon->set_visible(room);
    };
}

// Where a box's words go: clear of the cell's sides and of the corner tags that can show on it
// this Point.
struct WordsRoom {
    float tags, indent, inner;  // the corner tags' width, the words' indent and their width
};
WordsRoom words_room(const tumbra::Run& r, std::string_view box, bool joker, float column) {
    const float tag_room = tags_width(corner_tags(r, box, joker, true));
    const float indent = tag_room > 0 ? std::max(0.0f, tag_room + 3 - 8) : 0;
    const bool upper = tumbra::Data::cat(box).upper();
    return {tag_room, indent, cell_width(column, upper, box == "yatzy") - 2 * CELL_INSET - indent};
}

}  // namespace

// The names of a part of the card (the upper boxes, or the lower ones) at one size, in every
// state of their cells: smaller, for all of that part alike, only where a large text size leaves
// its longest name no room beside a four-digit value.
float PlayScreen::card_name_size(bool upper) const {
    float size = NAME_SIZE;
    for (const auto& ids : CARD_ROWS)
        for (std::string_view box : ids) {
            if (tumbra::Data::cat(box).upper() != upper) continue;
            const float room = words_room(run(), box, shown_.joker > 0, main.column().size.x).inner;
            const auto& name = tumbra::Data::cat(box).name;
            size = std::min(
                size, fit_size(name, NAME_SIZE, room - NAME_GAP - text_width("9,999", T_B), smallest_fit()));
        }
    return size;
}

ui::Control* PlayScreen::cat_cell(ui::Control* row, std::string_view box) {
    const auto& r = run();
    const auto& s = r.s;
    const auto& cat = tumbra::Data::cat(box);
    const std::string id(box);
    const bool closed = s.banned == box;
    const bool open = !closed && r.uses_left(box) > 0;
    const auto used = s.used.find(box);
    const bool has_entry = used != s.used.end() && !used->second.empty();
    const bool scratched = !open && !closed && has_entry && used->second.back() == 0;
    const bool selected = choices.selected == box;
    const bool best = open && !shown_.fog && shown_.best == box;
    const tumbra::Int preview = shown_.preview_of(box);
    const auto* trick = choices.trick_sel >= 0
                            ? tumbra::Data::trick(s.tricks[static_cast<std::size_t>(choices.trick_sel)])
                            : nullptr;
    const bool box_trick = trick && trick->box;

    auto* cell = row->add<ui::Control>();
    cell->name = "cell:" + id;
    cell->size_flags_h = ui::EXPAND_FILL;
    cell->size_flags_v = ui::EXPAND_FILL;
    cell->mouse_filter = ui::MouseFilter::Pass;
    cell->set_custom_min_size({0, main._short() ? 24.0f : 28.0f});
    main._mark("cell:" + id, cell);

    const bool soft = (!open || (preview == 0 && !shown_.fog)) && !selected;
    const bool faded = open && !r.scoreable(box);
    const CellInks inks = cell_inks(selected, open, soft, faded);
    const Color fill = inks.fill;
    auto* b = cell->add<ui::Button>();
    b->name = "box:" + id;
    b->set_full_rect();
    const auto normal = cell_style(fill, selected, best);
    b->set_styles(normal, selected ? normal : cell_style(ui::lightened(fill, 0.04f), false, best), normal,
                  normal);
    b->set_disabled(!open && !box_trick);
    b->on_pressed = kit.when_free([this, id, open] {
        const auto* t = choices.trick_sel >= 0
                            ? tumbra::Data::trick(run().s.tricks[static_cast<std::size_t>(choices.trick_sel)])
                            : nullptr;
        if (t && t->box && !open) return _use_box_trick(id);
        _tap_category(id);
    });

    // What the box holds, or would score now: at heading size when it fits beside the name, else
    // at body size, else in a shorter form. The name never changes its font or size.
    const WordsRoom words_at = words_room(r, box, shown_.joker > 0, main.column().size.x);
    const float tag_room = words_at.tags, indent = words_at.indent, inner = words_at.inner;
    const float name_size = cat.upper() ? name_sizes_.upper : name_sizes_.lower;
    const float name_w = text_width(cat.name, name_size);
    auto value_text = [&](std::int64_t from) -> std::string {
        if (closed) return "CLOSED";
        if (!open && has_entry && !scratched) return short_number(used->second.back(), from) + " ✓";
        if (open) return shown_.fog ? "?" : short_number(preview, from);
        return "";
    };
    std::string value = value_text(10000);
    float value_size = closed ? T_B : T_H;
    auto fits = [&] {
        return name_w + NAME_GAP + (value.empty() ? 0 : text_width(value, value_size)) <= inner;
    };
    if (!fits()) value_size = T_B;
    if (!fits()) value = value_text(1000);
    // The best box's badge stands between the name and the room of the widest value, where the
    // cell has room for all three; the gold frame says it alone where it has not. Its place never
    // follows the value, so it stays still as the dice change.
    const float value_room = std::max(text_width("9,999", T_H), text_width("99.9K", T_H)) + NAME_GAP;
    const bool badge_beside = name_w + NAME_GAP + text_width("BEST", T_S) + 8 + value_room <= inner;
    const Color ink = inks.text;

    // The name and the value lie over each other in fixed places, so nothing moves sideways as
    // the dice change. The name keeps clear of the corner tags that can show on it this Point.
    // Packed tight, the note follows the name on its line, short of the value, rather than under it.
    auto* inside = b->add<ui::Control>();
    ui::BoxContainer* words = nullptr;
    if (tight())
        words = kit._hbox(inside, 4);
    else
        words = kit._vbox(inside, 0);
    words->set_anchors({0, 0, 1, 1}, {indent, 0, tight() ? -value_room : 0, 0});
    if (!tight()) words->set_alignment(ui::Align::Center);
    auto* name = kit._label(words, std::string(cat.name), name_size, ink);
    name->set_font(font_for(NAME_SIZE));
    if (tight()) name->size_flags_v = ui::SHRINK_CENTER;
    std::string note;
    const tumbra::Int level = s.levels.contains(id) ? s.levels.at(id) : 1;
    if (level > 1) note = "Lv" + std::to_string(level);
    if (open && r.uses(box) > 1)
        note += (note.empty() ? "" : " · ") + std::to_string(r.uses_left(box)) + "/" +
                std::to_string(r.uses(box)) + " left";
    if (tight()) {
        // In the name's line it takes what the name leaves, and never widens the line; its room
        // is there with or without a note, so the line keeps one width as notes come and go.
        auto* room = words->add<ui::Control>();
        room->size_flags_h = ui::EXPAND_FILL;
        auto* noted = kit._label(room, note, T_S, inks.note);
        noted->set_ellipsis(true);
        noted->set_full_rect();
    } else if (!note.empty()) {
        kit._label(words, note, T_S, inks.note)->set_ellipsis(true);
    }
    // Packed tight there is no line under the name for the badge: the gold frame says it alone.
    if (best && (badge_beside || !tight()))
        best_badge(kit, cell, words, value_room + CELL_INSET, badge_beside);
    if (!scratched) {
        auto* v = kit._label(inside, value, value_size, closed ? inks.red : ink, ui::Align::End);
        v->set_full_rect();
    }
    if (scratched) {
        auto style = ui::StyleBox::flat(gfx::TRANSPARENT, inks.red, 2, 3);
        style.set_content(4, 0, 4, 0);
        auto* stamp = inside->add<ui::Panel>(style);
        stamp->name = "stamp";
        kit._label(stamp, cat.upper() ? "✕" : "✕ SCRATCH", T_B, inks.red);
        const glm::vec2 m = stamp->min_size();
        stamp->set_anchors({1, 0.5f, 1, 0.5f}, {-m.x, -m.y / 2, 0, m.y / 2});
        stamp->pivot_at_center = true;
        stamp->rotation = -8 * DEG;
        if (choices.just_filled == box) {
            stamp->scale = glm::vec2(2.4f);
            stamp->modulate.a = 0;
            auto t = main.ui().tween(stamp);
            t->set_parallel();
            t->property(ui::props::scale(stamp), glm::vec2(1.0f), 0.16f)
                .trans(ui::Trans::Back)
                .ease(ui::Ease::Out);
            t->property(ui::props::opacity(stamp), 1.0f, 0.08f);
            main.sound().sfx("stamp", 0.8f, -2.0f);
        }
    }
    Kit::_ignore_mouse(inside);

    if (open && tag_room > 0) cell_tags(cell, box, tag_room);
    if (box_trick && !open && !closed) {
        kit._ring(cell, GOLD, 2, 0)->name = "ring";
        b->self_modulate = {1.1f, 1.05f, 0.9f, 1};
    }
    if (faded) cell->modulate.a = CELL_UNSCOREABLE;
    if (choices.just_filled == box && !scratched) {
        // The box just filled pops and glows over its neighbours, then settles back among them.
        cell->raised = row->raised = true;
        cell->pivot_at_center = true;
        cell->scale = glm::vec2(1.12f);
        auto pop = main.ui().tween(cell);
        pop->set_parallel();
        pop->property(ui::props::scale(cell), glm::vec2(1.0f), 0.3f)
            .trans(ui::Trans::Back)
            .ease(ui::Ease::Out);
        b->self_modulate = {1.5f, 1.3f, 0.7f, 1};
        pop->property(ui::props::self_modulate(b), gfx::WHITE, 0.5f);
        pop->on_finished = [cell, row] { cell->raised = row->raised = false; };
    }
    if (selected) kit._breathe(b, 0.06f);

    const auto lc = static_cast<tumbra::Int>(cat.chips) + (level - 1) * cat.lc;
    const double lm = cat.mult + static_cast<double>(level - 1) * cat.lm;
    main._hold_info(cell, upper(cat.name),
                    std::string(tumbra::Data::cat_help(box)) + " Level " + std::to_string(level) + ": " +
                        std::to_string(lc) + " Chips × " + tumbra::Run::num(lm) +
                        " Mult before dice and charms.",
                    [this, id](ui::Control* parent) {
                        if (main.run()) need_row(parent, *main.run(), id);
                    });
    return cell;
}

void PlayScreen::cell_tags(ui::Control* cell, std::string_view box, float room) {
    auto* tags = kit._hbox(cell, TAG_GAP);
    tags->name = "tags";
    tags->set_anchors({0, 0, 0, 0}, {0, 0, 0, 0});
    tags->set_custom_min_size({room, 0});
    tags->mouse_filter = ui::MouseFilter::Ignore;
    for (const auto& t : corner_tags(run(), box, shown_.joker > 0, false)) corner_tag(kit, tags, t);
}

}  // namespace screens
