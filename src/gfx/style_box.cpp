#include "gfx/style_box.hpp"

namespace gfx {

StyleBox StyleBox::flat(gfx::Color fill, gfx::Color border, float border_width, float corner_radius) {
    StyleBox s;
    s.kind = Kind::Flat;
    s.fill = fill;
    s.border = border;
    s.border_width = glm::vec4(border.a > 0 ? border_width : 0.0f);
    s.corner_radius = corner_radius;
    return s;
}

StyleBox StyleBox::nine_slice(std::shared_ptr<gfx::Texture> texture, float margin) {
    StyleBox s;
    s.kind = Kind::Texture;
    s.texture = std::move(texture);
    s.slice_margins = glm::vec4(margin);
    return s;
}

void StyleBox::draw(gfx::DrawList& list, const gfx::Rect& r) const {
    switch (kind) {
        case Kind::Empty:
            return;
        case Kind::Flat: {
            if (shadow_color.a > 0) {
                const gfx::Rect sr{r.pos + shadow_offset - glm::vec2(shadow_size),
                                   r.size + glm::vec2(2 * shadow_size)};
                list.frame_rect(sr, shadow_color, gfx::TRANSPARENT, 0, corner_radius);
            }
            const bool has_border = border.a > 0 && border_width != glm::vec4(0.0f);
            if (fill.a <= 0 && !has_border) return;
            list.frame_rect(r, fill, has_border ? border : gfx::TRANSPARENT, border_width, corner_radius);
            return;
        }
        case Kind::Texture:
            if (texture) list.nine_slice(texture, r, slice_margins, tint, 1, filter);
            return;
    }
}

}  // namespace gfx
