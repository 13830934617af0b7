#pragma once
// Simple drawn controls: coloured rectangles (flat or a vertical gradient), polygons, texture
// rectangles and progress bars.
//   page->add<ui::ColorRect>(gfx::hex(0x000000, 0.55f))->set_full_rect();
//   auto* bar = strip->add<ui::ProgressBar>(0, target, score);
//   bar->background = ui::StyleBox::flat(gfx::hex(0xd9ccab), gfx::hex(0xb8a47c), 1);
//   bar->fill = ui::StyleBox::flat(gfx::hex(0x3fbf6a));
//   auto* pic = row->add<ui::TextureRect>(art.tex("tags/payday.png"), ui::Stretch::KeepAspectCentered);
#include <memory>
#include <optional>
#include <vector>

#include "gfx/texture.hpp"
#include "ui/control.hpp"
#include "ui/style_box.hpp"

namespace ui {

class ColorRect : public Control {
  public:
    explicit ColorRect(Color c = gfx::WHITE, glm::vec2 min = {0, 0});
    Color color;
    // When set, a vertical gradient from color at the top to this at the bottom.
    std::optional<Color> bottom_color;
    // When set, a radial gradient from color at the centre to outer at the radius; centre and
    // radius are fractions of the control's size.
    struct Radial {
        glm::vec2 center{0.5f};
        glm::vec2 radius{0.5f};
        Color outer;
    };
    std::optional<Radial> radial;
    void draw(gfx::DrawList& list, const Rect& r) override;
};

// A filled polygon; points relative to the control's top left.
class PolygonShape : public Control {
  public:
    explicit PolygonShape(std::vector<glm::vec2> points = {}, Color c = gfx::WHITE);
    std::vector<glm::vec2> points;
    Color color;
    void draw(gfx::DrawList& list, const Rect& r) override;
};

enum class Stretch { Scale, Keep, KeepCentered, KeepAspect, KeepAspectCentered, KeepAspectCovered };

class TextureRect : public Control {
  public:
    explicit TextureRect(std::shared_ptr<gfx::Texture> tex = nullptr,
                         Stretch stretch = Stretch::KeepAspectCentered);
    void set_texture(std::shared_ptr<gfx::Texture> tex);
    const std::shared_ptr<gfx::Texture>& texture() const { return texture_; }
    // The minimum is the texture's size times this (0: no minimum from the texture).
    void set_min_scale(float s);
    Stretch stretch;
    // Unset: the texture's own filter (Art's images are pixel-sharp).
    std::optional<gfx::Filter> filter;
    // The rectangle the texture is drawn in for a given control rectangle.
    Rect image_rect(const Rect& r) const;
    glm::vec2 content_min_size() override;
    void draw(gfx::DrawList& list, const Rect& r) override;

  private:
    std::shared_ptr<gfx::Texture> texture_;
    float min_scale_ = 1;
};

class ProgressBar : public Control {
  public:
    ProgressBar(float min = 0, float max = 100, float value = 0);
    float min_value, max_value;
    float value() const { return value_; }
    void set_value(float v) { value_ = v; }
    float ratio() const;
    StyleBox background = StyleBox::flat(gfx::hex(0x222222));
    StyleBox fill = StyleBox::flat(gfx::hex(0x3fbf6a));
    glm::vec2 content_min_size() override;
    void draw(gfx::DrawList& list, const Rect& r) override;

  private:
    float value_;
};

}  // namespace ui
