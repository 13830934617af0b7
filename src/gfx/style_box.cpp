#include "gfx/style_box.hpp"

#include <algorithm>
#include <cmath>

#include "gfx/geometry.hpp"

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

namespace {

bool middle_is_opaque(const gfx::Image& image, int margin) {
    if (image.width() <= 2 * margin || image.height() <= 2 * margin) return false;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            if ((image.pixel_rgba8(x, y) >> 24) != 0xff) return false;
    return true;
}

gfx::Rect inset(const gfx::Rect& r, glm::vec4 by) {
    return {r.pos + glm::vec2(by.x, by.y), r.size - glm::vec2(by.x + by.z, by.y + by.w)};
}

}  // namespace

StyleBox StyleBox::nine_slice(std::shared_ptr<gfx::Texture> texture, float margin) {
    StyleBox s;
    s.opaque_centre = texture && middle_is_opaque(texture->image(), static_cast<int>(std::ceil(margin)));
    s.kind = Kind::Texture;
    s.texture = std::move(texture);
    s.slice_margins = glm::vec4(margin);
    return s;
}

std::optional<gfx::Rect> StyleBox::opaque_part(const gfx::Rect& r) const {
    glm::vec4 in{0.0f};
    switch (kind) {
        case Kind::Empty:
            return std::nullopt;
        case Kind::Flat: {
            const bool has_border = border.a > 0 && border_width != glm::vec4(0.0f);
            if (fill.a < 1 || (has_border && border.a < 1)) return std::nullopt;
            // A pixel-cut corner pulls in no further than its radius; a square box keeps one
            // pixel, so its edge never falls between the two.
            in = glm::vec4(std::max(std::ceil(corner_radius), 1.0f));
            break;
        }
        case Kind::Texture:
            // The corner slices shrink on a box smaller than two of them; a smooth filter blends
            // the rim's pixels into the middle's edge.
            if (!texture || !opaque_centre || tint.a < 1 || filter != gfx::Filter::Nearest)
                return std::nullopt;
            if (r.size.x < slice_margins.x + slice_margins.z || r.size.y < slice_margins.y + slice_margins.w)
                return std::nullopt;
            in = slice_margins;
            break;
    }
    const gfx::Rect part = inset(r, in);
    if (part.size.x <= 0 || part.size.y <= 0) return std::nullopt;
    return part;
}

void StyleBox::draw(gfx::DrawList& list, const gfx::Rect& r, const std::vector<gfx::Rect>& hidden) const {
    switch (kind) {
        case Kind::Empty:
            return;
        case Kind::Flat: {
            if (shadow_color.a > 0) draw_shadow(list, r);
            const bool has_border = border.a > 0 && border_width != glm::vec4(0.0f);
            if (fill.a <= 0 && !has_border) return;
            list.frame_rect(r, fill, has_border ? border : gfx::TRANSPARENT, border_width, corner_radius);
            return;
        }
        case Kind::Texture:
            if (texture) draw_nine_slice(list, r, hidden);
            return;
    }
}

void StyleBox::draw_nine_slice(gfx::DrawList& list, const gfx::Rect& r,
                               const std::vector<gfx::Rect>& hidden) const {
    // The corner slices shrink on a box smaller than two of them: drawn whole, as the tessellator
    // cuts it.
    const glm::vec2 tex{std::max(texture->width(), 1), std::max(texture->height(), 1)};
    const glm::vec4 m = slice_margins;
    const gfx::Rect middle = inset(r, m);
    if (hidden.empty() || middle.size.x <= 0 || middle.size.y <= 0 || m.x + m.z > tex.x || m.y + m.w > tex.y)
        return list.nine_slice(texture, r, slice_margins, tint, 1, filter);
    list.nine_slice(texture, r, slice_margins, tint, 1, filter, false);
    // The middle slice in pieces around what hides it, each with its share of the slice's pixels.
    const glm::vec2 uv0{m.x / tex.x, m.y / tex.y}, uv1{1 - m.z / tex.x, 1 - m.w / tex.y};
    for (const gfx::Rect& p : rect_minus(middle, hidden)) {
        const glm::vec2 a = uv0 + (p.pos - middle.pos) / middle.size * (uv1 - uv0);
        const glm::vec2 b = uv0 + (p.end() - middle.pos) / middle.size * (uv1 - uv0);
        list.image(texture, p, tint, filter, {a, b - a});
    }
}

void StyleBox::draw_shadow(gfx::DrawList& list, const gfx::Rect& r) const {
    const gfx::Rect sr{r.pos + shadow_offset - glm::vec2(shadow_size), r.size + glm::vec2(2 * shadow_size)};
    // Under an opaque box only the rim of the shadow shows: it is drawn as a border around the
    // box's opaque part, in the same pixels the whole shadow would leave showing.
    const auto hidden = list.draws_as_is() ? opaque_part(r) : std::nullopt;
    if (!hidden) return list.frame_rect(sr, shadow_color, gfx::TRANSPARENT, 0, corner_radius);
    const glm::vec2 lo = hidden->pos - sr.pos, hi = sr.end() - hidden->end();
    const glm::vec4 rim = glm::max(glm::vec4(lo.x, lo.y, hi.x, hi.y), glm::vec4(0.0f));
    list.frame_rect(sr, gfx::TRANSPARENT, shadow_color, rim, corner_radius);
}

}  // namespace gfx
