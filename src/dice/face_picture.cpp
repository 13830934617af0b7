/*
 * Wraps a face image from the shared cache in a new widget that takes no mouse input. The split
 * arguments only decide which two corner numbers are requested: own_number serves as both second
 * and base, otherwise the run rules' split_value supplies the second.
 */
#include "dice/face_picture.hpp"

#include "dice/face_texture.hpp"
#include "rules/run.hpp"

namespace dice {

std::shared_ptr<ui::TextureRect> face_picture(float width, int number, std::string_view upgrade,
                                              std::string_view split, int own_number) {
    std::shared_ptr<gfx::Texture> tex;
    if (split.empty())
        tex = _face_texture(number, upgrade, "", 0, -1, true);
    else if (own_number > 0)
        tex = _face_texture(number, upgrade, split, own_number, own_number, true);
    else
        tex = _face_texture(number, upgrade, split, tumbra::Run::split_value(number, split), -1, true);
    auto pic = std::make_shared<ui::TextureRect>(std::move(tex), ui::Stretch::Scale);
    pic->set_min_scale(0);
    // The 1.1 ratio matches the 40 × 44 tall image: width 40 gives height 44.
    pic->set_custom_min_size({width, width * 1.1f});
    pic->filter = gfx::Filter::Nearest;
    pic->mouse_filter = ui::MouseFilter::Ignore;
    return pic;
}

}  // namespace dice
