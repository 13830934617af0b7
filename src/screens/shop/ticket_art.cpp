/*
 * Tries the named picture first and, when no control comes back for it, builds a flat panel with
 * the text on it, so both cases hand one control to the caller.
 */
#include "screens/shop/ticket_art.hpp"

#include <numbers>

#include "screens/kit/kit.hpp"

namespace screens {

ui::Control* _ticket(Kit& kit, ui::Control* parent, const std::string& path, const std::string& text,
                     Color fill) {
    if (auto* pic = kit._tex_rect(parent, path, 2)) return pic;
    auto style = ui::StyleBox::flat(fill, hex(0x7a5a2a), 2, 3);
    style.set_content(2, 2, 2, 2);
    auto* ticket = parent->add<ui::Panel>(style);
    ticket->set_custom_min_size({46, 34});
    ticket->size_flags_h = ui::SHRINK_CENTER;
    ticket->size_flags_v = ui::SHRINK_CENTER;
    ticket->mouse_filter = ui::MouseFilter::Ignore;
    ticket->pivot_at_center = true;
    // Eight degrees given in radians, about -0.14, turned about the centre set above.
    ticket->rotation = -8.0f * std::numbers::pi_v<float> / 180.0f;  // anticlockwise
    kit._label(ticket, text, T_H, INK, ui::Align::Center);
    return ticket;
}

}  // namespace screens
