/*
 * Turns one face of a die into a picture inside a parent control. The die's number, upgrade and
 * split kind are looked up by face index, and the picture is centred at its own size unless asked
 * to fill its parent.
 */
#include "screens/pack/face_widgets.hpp"

#include "dice/face_picture.hpp"

namespace screens {

ui::Control* _face_rect(ui::Control* parent, int number, std::string_view upgrade, std::string_view split,
                        float size, int own_number) {
    auto* pic = parent->add_child(dice::face_picture(size, number, upgrade, split, own_number));
    pic->size_flags_h = ui::SHRINK_CENTER;
    pic->size_flags_v = ui::SHRINK_CENTER;
    return pic;
}

ui::Control* _die_face(ui::Control* parent, const tumbra::Die& die, int f, float size, bool fill) {
    const auto face = static_cast<std::size_t>(f);
    const std::string& mod = die.mods[face];
    auto* pic = _face_rect(parent, die.faces[face], mod, mod == "wild" ? "" : die.split[face], size);
    // Overrides the centring _face_rect has just set, so the picture covers the button holding it.
    if (fill) pic->set_size_flags(ui::FILL, ui::FILL);
    return pic;
}

}  // namespace screens
