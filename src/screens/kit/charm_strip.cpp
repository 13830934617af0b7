// The charm strip and the selected charm's detail pop-over.
#include "screens/kit/charm_strip.hpp"

#include <algorithm>

#include "art/art.hpp"
#include "platform/platform.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

constexpr Color CELL_FILL = hex(0x10291e);
constexpr Color EMPTY_FILL = hex(0x0c1f17);
constexpr Color CELL_LINE = hex(0x5a4526);
constexpr Color BADGE_FILL = hex(0x1d1210);
// Red and green above 1 brighten the icon while blue below 1 pulls it towards gold.
constexpr Color FIRING_TINT{1.9f, 1.6f, 0.7f, 1};

// The insets are set for all three looks alike, so selecting a charm changes the fill and border
// but not the room its content gets.
ui::StyleBox cell_style(bool charm, bool selected) {
    auto st = selected ? ui::StyleBox::flat(CELL_FILL, GOLD, 2)
                       : ui::StyleBox::flat(charm ? CELL_FILL : EMPTY_FILL);
    st.set_content(3, 3, 3, 3);
    return st;
}

// Takes the wider of a long additive and a long multiplying badge, measured at the size the
// player's text setting really draws. Without a font it reserves nothing.
float badge_room() {
    const auto font = font_for(T_S);
    return font ? std::max(font->measure("+888", ui::shown_size(T_S)),
                           font->measure("×8.88", ui::shown_size(T_S)))
                : 0;
}

// Writes the correction back through the pointer, so the screen's own choice is mended too: with
// three charms a selection of 3 becomes -1. A null pointer and a negative choice both read as -1.
int selected_slot(const CharmStripOptions& o, std::size_t charms) {
    if (!o.selected || *o.selected < 0) return -1;
    if (*o.selected >= static_cast<int>(charms)) *o.selected = -1;  // sold or moved away elsewhere
    return *o.selected;
}

}  // namespace

// Builds a cell for each slot, then opens the pop-over if a charm is selected. It looks cells up
// by slot in relic_nodes, which relic_cell fills in slot order, so that list must be empty before
// the strip is built.
ui::Control* Kit::_relic_strip(ui::Control* parent, const CharmStripOptions& options) {
    auto* strip = _panel(parent, "brass");
    auto style = strip->style();
    style.set_content(4, 3, 4, 3);
    strip->set_style(style);
    strip->name = "charm_strip";
    auto* row = _hbox(strip, 0);
    const std::size_t charms = main_.run()->s.relics.size();
    const int selected = selected_slot(options, charms);
    for (int i = 0; i < tumbra::Data::MAX_RELICS; ++i) {
        if (i > 0) {
            auto* line = row->add<ui::ColorRect>(CELL_LINE, glm::vec2(1, 0));
            line->mouse_filter = ui::MouseFilter::Ignore;
        }
        relic_cell(row, i, options);
    }
    if (selected >= 0) {
        ui::Control* cell = main_.relic_nodes[static_cast<std::size_t>(selected)];
        // Deferred because the pop-over is placed by the cell's rectangle, which is known only
        // after layout. The options are captured by copy, since the caller's may be gone by then;
        // the int they point to must still live.
        main_.ui().defer([this, selected, options] { relic_popover(selected, options); }, cell);
    }
    return strip;
}

// Charms fill the slots from the left, so a slot at or past their count is an empty cell: only its
// number, disabled, and not entered in relic_nodes.
ui::Control* Kit::relic_cell(ui::Control* row, int slot, const CharmStripOptions& options) {
    const auto& relics = main_.run()->s.relics;
    const bool charm = slot < static_cast<int>(relics.size());
    const bool selected = charm && options.selected && *options.selected == slot;
    auto* cell = row->add<ui::Button>();
    const auto st = cell_style(charm, selected);
    // One style serves all four looks, so a disabled or pressed cell does not change its frame.
    cell->set_styles(st, st, st, st);
    cell->size_flags_h = ui::EXPAND_FILL;
    cell->set_custom_min_size({40, 64});
    cell->set_disabled(!charm);
    auto* number = _label(cell, std::to_string(slot + 1), T_S, MUTED);
    number->set_size_flags(ui::SHRINK_BEGIN, ui::SHRINK_BEGIN);
    if (!charm) return cell;

    const std::string& id = relics[static_cast<std::size_t>(slot)].id;
    // May be null for an unknown id; the cell then shows the id as its name and gets no long-press
    // text.
    const auto* data = tumbra::Data::relic(id);
    auto* body = _vbox(cell, 1);
    body->set_size_flags(ui::FILL, ui::SHRINK_CENTER);
    auto* icon_box = body->add<ui::CenterBox>();
    auto* icon = _relic_icon(icon_box, id);
    if (options.firing && options.firing(slot)) {
        icon->modulate = FIRING_TINT;
        _ring(icon, GOLD, 2, -2);
    }
    auto* name = _wrap(body, data ? std::string(data->name) : id, T_S, TEXT, ui::Align::Center);
    name->set_max_lines(options.name_lines);
    name->set_ellipsis(true);

    const std::string live = options.badges ? main_.run()->relic_live(slot) : "";
    if (!live.empty()) {
        auto badge_style = ui::StyleBox::flat(BADGE_FILL, GOLD, 1, 2);
        badge_style.set_content(2, 0, 2, 0);
        auto* badge = cell->add<ui::Panel>(badge_style);
        badge->set_size_flags(ui::SHRINK_END, ui::SHRINK_BEGIN);
        // Room for the longer counts a charm grows to, so the badge keeps its width as it grows.
        _label(badge, live, T_S, GOLD, ui::Align::Center)->set_custom_min_size({badge_room(), 0});
    }
    // Charms act left to right: an arrow points on to the next one.
    if (slot + 1 < static_cast<int>(relics.size())) {
        ui::Control* arrow = _pic(cell, "ui/icons/arrow_right.png", 10);
        if (!arrow) arrow = _label(cell, "›", T_H, GOLD);
        arrow->set_size_flags(ui::SHRINK_END, ui::SHRINK_CENTER);
    }
    // The order matters: the first call makes the cell and all it holds ignore the pointer, the
    // next line gives the cell alone its presses back. Swapped, the cell could not be pressed.
    _ignore_mouse(cell);
    cell->mouse_filter = ui::MouseFilter::Stop;
    // A second tap on the selected charm puts it down, a tap on another moves the selection there.
    // The refresh rebuilds the strip, and with it the pop-over.
    cell->on_pressed = when_free([this, slot, options] {
        if (!options.selected) return;
        *options.selected = *options.selected == slot ? -1 : slot;
        main_.refresh();
    });
    if (!options.selected) cell->set_disabled(true);
    if (data) main_._hold_info(cell, upper(data->name), std::string(data->desc));
    // The index in this list has to equal the slot, as the strip and the pop-over both look cells
    // up that way.
    main_.relic_nodes.push_back(cell);
    main_._mark("relic:" + std::to_string(slot), cell);
    if (options.decorate) options.decorate(slot, cell);
    return cell;
}

// Called only with a slot that selected_slot accepted, so options.selected is not null here and
// the slot holds a charm.
void Kit::relic_popover(int slot, const CharmStripOptions& options) {
    const auto& relic = main_.run()->s.relics[static_cast<std::size_t>(slot)];
    const auto* data = tumbra::Data::relic(relic.id);
    if (!data) return;
    ui::Control* area = main_.screen_area();
    const gfx::Rect near = main_.relic_nodes[static_cast<std::size_t>(slot)]->global_rect();
    // The handlers below capture this pointer and not the options, which are a reference that ends
    // before any button is pressed.
    int* selected = options.selected;

    // A tap anywhere else closes the pop-over.
    auto* backdrop = area->add<ui::Button>();
    // Added before the panel, so the panel lies over it and its buttons get their presses first.
    backdrop->flat = true;
    backdrop->name = "relic_backdrop";
    backdrop->set_full_rect();
    backdrop->on_pressed = [this, selected] {
        *selected = -1;
        main_.refresh();
    };

    auto* panel = _panel(area, "gold");
    panel->name = "relic_popover";
    const glm::vec2 window = main_.ui().window_size();
    panel->set_place({M, near.pos.y + near.size.y + 4}, {window.x - 2 * M, 0});
    auto* row = _hbox(panel, 8);
    auto* icon_box = row->add<ui::CenterBox>();
    icon_box->size_flags_v = ui::SHRINK_BEGIN;
    _relic_icon(icon_box, relic.id, 2.0f);
    auto* words = _vbox(row, 2);
    words->size_flags_h = ui::EXPAND_FILL;
    // Asked again here rather than taken from the cell, because the strip may be showing no
    // badges.
    const std::string live = main_.run()->relic_live(slot);
    _wrap(words, std::string(data->name) + (live.empty() ? "" : "   " + live), T_H, GOLD);
    const auto* rarity = tumbra::Data::rarity(data->rarity);
    _label(words, upper(rarity ? rarity->name : "Common") + (data->x ? " · ×MULT" : ""), T_S,
           rarity_color(data->rarity));
    _wrap(words, std::string(data->desc), T_B, MUTED);
    auto* buttons = _vbox(row, 6);
    buttons->size_flags_v = ui::SHRINK_BEGIN;
    // The first charm has no neighbour on its left, so it gets no Move button.
    if (slot > 0)
        _button(buttons, "◀ Move", "dark", when_free([this, slot, selected] {
                    *selected = slot - 1;  // the pop-over goes along with the charm
                    main_.act(session::MoveCharmLeft{slot});
                }));
    // The selection is cleared before the action, so a rebuild it sets off does not open the
    // pop-over on whatever charm holds this slot afterwards.
    _button(buttons, "Sell $" + std::to_string(data->price / 2), "dark", when_free([this, slot, selected] {
                *selected = -1;
                main_.act(session::SellCharm{slot});
            }));
    // Below the charm when there is room, above it otherwise.
    main_.ui().defer(
        [this, panel, near] {
            // The panel's height is known only after layout, hence the deferral. For a cell from
            // 636 to 700 and a panel 150 high, the bottom would be at 854; in a window 800 high
            // the panel moves up to 636 - 4 - 150 = 482. It never goes above the top margin.
            const float h = panel->size().y;
            if (near.pos.y + near.size.y + 4 + h > main_.ui().window_size().y - M)
                panel->set_place({M, std::max(M, near.pos.y - 4 - h)}, {panel->size().x, 0});
        },
        panel);
}

}  // namespace screens
