// The long-press info pop-up: a peek that shows while the finger stays down.
#include <algorithm>

#include "rules/data.hpp"
#include "rules/data/lookup.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"

namespace screens {

// Only stores a handler on the control; nothing is built until the press. The handler keeps its
// own title, body and extra, and since it belongs to c, it goes when c does.
void Main::_hold_info(ui::Control* c, std::string title, std::string body, Extra extra) {
    // A control that ignores the pointer still has to see the press, and passes it on.
    if (c->mouse_filter == ui::MouseFilter::Ignore) c->mouse_filter = ui::MouseFilter::Pass;
    c->on_long_press = [this, c, title = std::move(title), body = std::move(body), extra = std::move(extra)] {
        // The rectangle is read at the press, so the pop-up follows a control that has moved since
        // it was built.
        _show_info(title, body, c->global_rect(), extra);
    };
}

bool Main::info_open() const {
    return !info_.expired();
}

void Main::_show_info(const std::string& title, const std::string& body, gfx::Rect near, const Extra& extra) {
    // At most one pop-up is tracked: info_ is pointed at the new panel below. Replacing one this
    // way does not report "peek"; only _hide_info does.
    if (auto old = info_.lock()) old->queue_free();
    auto* panel = info_layer_->add<ui::Panel>(panel_style("gold"));
    panel->name = "info";
    const gfx::Rect c = column();
    const float x = c.pos.x + M, w = c.size.x - 2 * M;
    // The width is set before the height is known, because the wrapped texts need it to work out
    // how many lines they take.
    panel->set_place({x, 0}, {w, 0});
    auto* box = kit_->_vbox(panel, 4);
    // A long title takes another line rather than widen the pop-up past the window.
    kit_->_wrap(box, title, T_H, GOLD);
    kit_->_wrap(box, body, T_B, TEXT);
    if (extra) extra(box);
    Kit::_ignore_mouse(panel);
    // Transparent until the deferred step has placed it, so it is not seen at the top of the
    // window first.
    panel->modulate.a = 0;
    info_ = panel->weak();
    sound_.buzz(12, 0.4f);
    // Once its height is known: above the control when there is room, else below it.
    ui_.defer(
        [this, panel, near, x, w] {
            const float h = panel->min_size().y;
            // With h 80, a control at y 120 passes the limit of 100 and the pop-up starts at 34;
            // one at y 90, 40 high, gets it below, at 136.
            const float y = near.pos.y > h + 20 ? near.pos.y - h - 6 : near.pos.y + near.size.y + 6;
            panel->set_place({x, y}, {w, h});
            ui_.tween(panel)->property(ui::props::opacity(panel), 1.0f, 0.1f);
        },
        panel);
}

void Main::_die_info(int i) {
    if (!run() || i < 0 || i >= static_cast<int>(run()->s.dice.size())) return;
    const tumbra::Die& d = run()->s.dice[static_cast<std::size_t>(i)];
    const auto face = static_cast<std::size_t>(std::clamp(d.fi, 0, 5));
    const std::string_view mod = d.mods[face];
    const std::string_view split = tumbra::Run::split_of(d, d.fi);
    // Under this boss a wild or split face gets the boss's sentence in place of its usual
    // description, so the text never promises a choice of values.
    const bool straightened = run()->boss() == "straightener" && (mod == "wild" || !split.empty());
    std::string body = "This die shows " + std::to_string(d.v) + ".";
    if (straightened) {
        body += " The Straightener: tonight it counts only as " + std::to_string(d.v) + ".";
    } else if (const auto* up = mod.empty() ? nullptr : tumbra::Data::find_row(tumbra::Data::ENH, mod)) {
        body += " " + std::string(up->name) + ": " + std::string(up->desc) + ".";
    }
    if (!split.empty() && !straightened) {
        const auto* kind = tumbra::Data::find_row(tumbra::Data::SPLIT, split);
        body += " " + std::string(kind ? kind->name : split) + ": counts as " + std::to_string(d.v) + " or " +
                std::to_string(tumbra::Run::split_value(d.v, split)) + ", whichever scores more.";
    }
    body += d.held ? " Held: it stays when you roll. Tap to let it go."
                   : " Tap to hold it, so it stays when you roll.";
    const auto node = static_cast<std::size_t>(i);
    // Without a node for this die, an empty rectangle at the window's centre stands in for it.
    const gfx::Rect near = node < dice_nodes.size() && dice_nodes[node]
                               ? dice_nodes[node]->global_rect()
                               : gfx::Rect{ui_.window_size() / 2.0f, {0, 0}};
    _show_info("DIE " + std::to_string(i + 1), body, near);
}

void Main::_hide_info() {
    auto p = info_.lock();
    if (!p) return;
    // Reset before the panel is freed, so info_open() is false at once and a second call returns
    // early, reporting "peek" once.
    info_.reset();
    p->queue_free();
    _tut("peek");
}

}  // namespace screens
