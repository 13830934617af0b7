#pragma once
// The frame of a panel, button or bar: nothing, a flat box (fill, border, pixel-cut corners, a
// shadow below for a card's lip) or a nine-slice image; each with content insets.
//   auto card = gfx::StyleBox::flat(gfx::hex(0x12301f), gfx::hex(0x2f5f45), 2, 5);
//   card.shadow_color = gfx::hex(0x000000, 0.45f); card.shadow_offset = {0, 3}; card.shadow_size = 1;
//   card.set_content(10, 8, 10, 8);
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "gfx/draw_list.hpp"

namespace gfx {

class StyleBox {
  public:
    enum class Kind { Empty, Flat, Texture };

    static StyleBox empty() { return {}; }
    static StyleBox flat(gfx::Color fill, gfx::Color border = gfx::TRANSPARENT, float border_width = 0,
                         float corner_radius = 0);
    // A nine-slice image: corners of `margin` source pixels on every side are drawn unstretched.
    static StyleBox nine_slice(std::shared_ptr<gfx::Texture> texture, float margin);

    Kind kind = Kind::Empty;
    gfx::Color fill = gfx::TRANSPARENT;
    gfx::Color border = gfx::TRANSPARENT;
    glm::vec4 border_width{0.0f};  // left, top, right, bottom
    float corner_radius = 0;
    gfx::Color shadow_color = gfx::TRANSPARENT;
    glm::vec2 shadow_offset{0.0f};
    float shadow_size = 0;

    std::shared_ptr<gfx::Texture> texture;
    glm::vec4 slice_margins{0.0f};
    gfx::Color tint = gfx::WHITE;
    gfx::Filter filter = gfx::Filter::Nearest;
    bool opaque_centre = false;  // a nine-slice image whose middle slice has no see-through pixel

    glm::vec4 content{0.0f};  // insets left, top, right, bottom
    StyleBox& set_content(float left, float top, float right, float bottom) {
        content = {left, top, right, bottom};
        return *this;
    }

    // The part of a box drawn at r that this style covers with opaque pixels, when drawn at full
    // opacity with the plain shader; none when the inside can show what lies under it.
    std::optional<gfx::Rect> opaque_part(const gfx::Rect& r) const;

    glm::vec2 min_size() const { return {content.x + content.z, content.y + content.w}; }
    gfx::Rect content_rect(const gfx::Rect& r) const {
        return {r.pos + glm::vec2(content.x, content.y), glm::max(r.size - min_size(), glm::vec2(0.0f))};
    }
    // `hidden`: parts of the box that what is drawn next covers with opaque pixels; a nine-slice
    // leaves them out of its middle.
    void draw(gfx::DrawList& list, const gfx::Rect& r, const std::vector<gfx::Rect>& hidden = {}) const;

  private:
    void draw_shadow(gfx::DrawList& list, const gfx::Rect& r) const;
    void draw_nine_slice(gfx::DrawList& list, const gfx::Rect& r, const std::vector<gfx::Rect>& hidden) const;
};

}  // namespace gfx
