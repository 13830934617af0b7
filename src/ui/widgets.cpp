/*
 * Simple drawn controls: filled rectangles, polygons, textures and progress bars. Each draws into
 * the rectangle it is handed, and the texture and the bar also report a minimum size from their
 * content, so changing the texture or its minimum scale must announce a new minimum.
 */
#include "ui/widgets.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

ColorRect::ColorRect(Color c, glm::vec2 min) : color(c) {
    set_custom_min_size(min);
}

void ColorRect::draw(gfx::DrawList& list, const Rect& r) {
    // The radial fill wins over the vertical gradient, and the plain colour is used only when
    // neither is set.
    if (radial)
        list.radial_rect(r, r.pos + radial->center * r.size, radial->radius * r.size, color, radial->outer);
    else if (bottom_color)
        list.vertical_gradient(r, color, *bottom_color);
    else if (color.a > 0)
        list.rect(r, color);
}

PolygonShape::PolygonShape(std::vector<glm::vec2> pts, Color c) : points(std::move(pts)), color(c) {
    mouse_filter = MouseFilter::Ignore;
}

void PolygonShape::draw(gfx::DrawList& list, const Rect& r) {
    if (points.size() < 3) return;
    std::vector<glm::vec2> at;
    at.reserve(points.size());
    // Points are relative to the control's top left corner and are not scaled to its size.
    for (auto p : points) at.push_back(p + r.pos);
    list.polygon(std::move(at), color);
}

TextureRect::TextureRect(std::shared_ptr<gfx::Texture> tex, Stretch s)
    : stretch(s), texture_(std::move(tex)) {
    mouse_filter = MouseFilter::Pass;
}

void TextureRect::set_texture(std::shared_ptr<gfx::Texture> tex) {
    texture_ = std::move(tex);
    minimum_size_changed();
}

void TextureRect::set_min_scale(float s) {
    min_scale_ = s;
    minimum_size_changed();
}

glm::vec2 TextureRect::content_min_size() {
    if (!texture_) return {0, 0};
    return glm::vec2(texture_->width(), texture_->height()) * min_scale_;
}

Rect TextureRect::image_rect(const Rect& r) const {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return r;
    const glm::vec2 ts(texture_->width(), texture_->height());
    switch (stretch) {
        case Stretch::Scale:
            return r;
        case Stretch::Keep:
            return {r.pos, ts};
        case Stretch::KeepCentered:
            // Floored so the offset stays in whole units: a spare width of 5 shifts the image by
            // 2.
            return {r.pos + glm::floor((r.size - ts) / 2.0f), ts};
        case Stretch::KeepAspect:
        case Stretch::KeepAspectCentered:
        case Stretch::KeepAspectCovered: {
            // A 100 by 50 texture in a 100 by 100 rectangle gets factor 2 when covering, so it is
            // 200 by 100 and starts 50 to the left; the other modes get factor 1.
            const float k = stretch == Stretch::KeepAspectCovered
                                ? std::max(r.size.x / ts.x, r.size.y / ts.y)
                                : std::min(r.size.x / ts.x, r.size.y / ts.y);
            const glm::vec2 s = ts * k;
            if (stretch == Stretch::KeepAspect) return {r.pos, s};
            return {r.pos + (r.size - s) / 2.0f, s};
        }
    }
    return r;
}

void TextureRect::draw(gfx::DrawList& list, const Rect& r) {
    if (!texture_) return;
    const bool cover = stretch == Stretch::KeepAspectCovered;
    // A covering image can be larger than the rectangle, so the overflow is cut off.
    if (cover) list.push_clip(r);
    list.image(texture_, image_rect(r), gfx::WHITE, filter.value_or(texture_->filter()));
    if (cover) list.pop_clip();
}

ProgressBar::ProgressBar(float min, float max, float value) : min_value(min), max_value(max), value_(value) {}

float ProgressBar::ratio() const {
    // An empty or reversed range counts as no progress, which also avoids dividing by zero.
    if (max_value <= min_value) return 0;
    return std::clamp((value_ - min_value) / (max_value - min_value), 0.0f, 1.0f);
}

glm::vec2 ProgressBar::content_min_size() {
    return glm::max(background.min_size(), fill.min_size());
}

void ProgressBar::draw(gfx::DrawList& list, const Rect& r) {
    background.draw(list, r);
    const float w = std::round(r.size.x * ratio());
    // A fill narrower than its own minimum is left out, so a very low value shows only the
    // background.
    if (w >= std::max(1.0f, fill.min_size().x)) fill.draw(list, {r.pos, {w, r.size.y}});
}

}  // namespace ui
