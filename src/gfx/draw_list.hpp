#pragma once
// The 2D draw list: what a frame draws, recorded on the CPU in logical pixels (origin top left,
// y down), executed later by the GL renderer in one batched pass per render target.
//   gfx::DrawList list;
//   list.radial_rect({{0, 0}, {450, 900}}, {225, 300}, {500, 500}, gfx::hex(0x1f5a3a), gfx::hex(0x0f2b20));
//   list.push_transform({.position = {20, 20}, .scale = {0.95f, 0.93f}, .pivot = {60, 20}});
//   list.frame_rect({{0, 0}, {120, 40}}, gfx::hex(0xb8893a), gfx::hex(0x1d1210), 2, 5);
//   list.text(font, "ROLL", 15, {30, 26}, {.color = gfx::WHITE, .outline = 3});
//   list.pop_transform();
// Every push has its pop; the renderer closes any left open at the end of the list.
// Clipping is by the axis-aligned bounds of the clip rectangle after the current transform.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "gfx/color.hpp"
#include "gfx/font.hpp"
#include "gfx/material.hpp"
#include "gfx/scene3d.hpp"
#include "gfx/texture.hpp"

namespace gfx {

struct Rect {
    glm::vec2 pos{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 end() const { return pos + size; }
    bool contains(glm::vec2 p) const {
        return p.x >= pos.x && p.y >= pos.y && p.x < pos.x + size.x && p.y < pos.y + size.y;
    }
};

// Position, then scale and rotation (radians, clockwise on screen) about the pivot, like a control's
// own transform: a point p maps to position + pivot + R·S·(p − pivot).
struct Transform2D {
    glm::vec2 position{0.0f};
    glm::vec2 scale{1.0f};
    float rotation = 0.0f;
    glm::vec2 pivot{0.0f};
};

struct TextStyle {
    Color color = WHITE;
    Color outline_color = hex(0x140c07);
    int outline = 0;                   // outline width in logical pixels; 0 for none
    Color shadow_color = TRANSPARENT;  // no shadow while transparent
    glm::vec2 shadow_offset{0.0f, 2.0f};
    bool shadow_soft = true;
};

namespace cmd {
// Corner colours: top left, top right, bottom left, bottom right.
struct FillRect {
    Rect rect;
    Color c[4];
};
struct RadialRect {
    Rect rect;
    glm::vec2 center;
    glm::vec2 radius;
    Color inner, outer;
};
// Border widths left, top, right, bottom; corners of the given radius cut in whole pixels.
struct FrameRect {
    Rect rect;
    Color fill, border;
    glm::vec4 border_width;
    float corner_radius;
};
struct Polygon {
    std::vector<glm::vec2> points;
    std::vector<Color> colors;
};
struct Image {
    std::shared_ptr<Texture> texture;
    Rect dst;
    Rect uv;
    Color tint;
    Filter filter;
};
// margins: left, top, right, bottom in source pixels; drawn at margins × corner_scale.
struct NineSlice {
    std::shared_ptr<Texture> texture;
    Rect dst;
    glm::vec4 margins;
    float corner_scale;
    Color tint;
    Filter filter;
    bool draw_center;
};
struct Text {
    std::shared_ptr<const Font> font;
    std::string text;
    float size;
    glm::vec2 baseline;
    TextStyle style;
};
struct PushClip {
    Rect rect;
};
struct PopClip {};
struct PushTransform {
    Transform2D transform;
};
struct PopTransform {};
struct PushModulate {
    Color color;
};
struct PopModulate {};
struct PushMaterial {
    std::shared_ptr<const Material> material;
};
struct PopMaterial {};
struct BeginTarget {
    std::shared_ptr<Texture> target;
    std::optional<Color> clear;
};
struct EndTarget {};
struct Clear {
    Color color;
};
// Renders a 3D scene into its own target (see gfx/scene3d.hpp); the drawing around it goes on.
struct Scene {
    std::shared_ptr<const Scene3D> scene;
};
}  // namespace cmd

using Command = std::variant<cmd::FillRect, cmd::RadialRect, cmd::FrameRect, cmd::Polygon, cmd::Image,
                             cmd::NineSlice, cmd::Text, cmd::PushClip, cmd::PopClip, cmd::PushTransform,
                             cmd::PopTransform, cmd::PushModulate, cmd::PopModulate, cmd::PushMaterial,
                             cmd::PopMaterial, cmd::BeginTarget, cmd::EndTarget, cmd::Clear, cmd::Scene>;

class DrawList {
  public:
    void clear() {
        commands_.clear();
        alphas_.clear();
        target_alphas_.clear();
        materials_ = 0;
    }
    const std::vector<Command>& commands() const { return commands_; }

    // Clears the current target (the screen, or the render target being drawn) to a colour.
    void clear_color(Color c) { commands_.emplace_back(cmd::Clear{c}); }

    void rect(const Rect& r, Color c) { commands_.emplace_back(cmd::FillRect{r, {c, c, c, c}}); }
    void vertical_gradient(const Rect& r, Color top, Color bottom) {
        commands_.emplace_back(cmd::FillRect{r, {top, top, bottom, bottom}});
    }
    void horizontal_gradient(const Rect& r, Color left, Color right) {
        commands_.emplace_back(cmd::FillRect{r, {left, right, left, right}});
    }
    // Inner colour at the centre, blending linearly to the outer colour at the radius (per axis) and beyond.
    void radial_rect(const Rect& r, glm::vec2 center, glm::vec2 radius, Color inner, Color outer) {
        commands_.emplace_back(cmd::RadialRect{r, center, radius, inner, outer});
    }
    // A filled box with a border inside its edges and pixel-cut round corners; a transparent fill
    // draws the border alone (an outline), a transparent border the fill alone.
    void frame_rect(const Rect& r, Color fill, Color border, float border_width = 0,
                    float corner_radius = 0) {
        frame_rect(r, fill, border, glm::vec4(border_width), corner_radius);
    }
    void frame_rect(const Rect& r, Color fill, Color border, glm::vec4 border_widths, float corner_radius) {
        commands_.emplace_back(cmd::FrameRect{r, fill, border, border_widths, corner_radius});
    }
    // A simple polygon (convex or not, no self-crossings), one colour or one per point.
    void polygon(std::vector<glm::vec2> points, Color c) {
        commands_.emplace_back(cmd::Polygon{std::move(points), {c}});
    }
    void polygon(std::vector<glm::vec2> points, std::vector<Color> colors) {
        commands_.emplace_back(cmd::Polygon{std::move(points), std::move(colors)});
    }
    // uv: the part of the texture in 0..1 texture coordinates (default the whole of it).
    void image(std::shared_ptr<Texture> texture, const Rect& dst, Color tint = WHITE,
               Filter filter = Filter::Linear, Rect uv = {{0, 0}, {1, 1}}) {
        commands_.emplace_back(cmd::Image{std::move(texture), dst, uv, tint, filter});
    }
    void nine_slice(std::shared_ptr<Texture> texture, const Rect& dst, glm::vec4 margins, Color tint = WHITE,
                    float corner_scale = 1, Filter filter = Filter::Nearest, bool draw_center = true) {
        commands_.emplace_back(
            cmd::NineSlice{std::move(texture), dst, margins, corner_scale, tint, filter, draw_center});
    }
    // One line of text with its pen starting at the baseline point.
    void text(std::shared_ptr<const Font> font, std::string utf8, float size, glm::vec2 baseline,
              const TextStyle& style = {}) {
        commands_.emplace_back(cmd::Text{std::move(font), std::move(utf8), size, baseline, style});
    }

    void push_clip(const Rect& r) { commands_.emplace_back(cmd::PushClip{r}); }
    void pop_clip() { commands_.emplace_back(cmd::PopClip{}); }
    void push_transform(const Transform2D& t) { commands_.emplace_back(cmd::PushTransform{t}); }
    void pop_transform() { commands_.emplace_back(cmd::PopTransform{}); }
    // Tint and opacity multiply every colour drawn until the pop, nesting.
    void push_tint(Color c) {
        commands_.emplace_back(cmd::PushModulate{c});
        alphas_.push_back(opacity() * c.a);
    }
    void push_opacity(float a) { push_tint({1, 1, 1, a}); }
    void pop_modulate() {
        commands_.emplace_back(cmd::PopModulate{});
        if (alphas_.size() > (target_alphas_.empty() ? 0 : target_alphas_.back() + 1)) alphas_.pop_back();
    }
    void push_material(std::shared_ptr<const Material> m) {
        commands_.emplace_back(cmd::PushMaterial{std::move(m)});
        ++materials_;
    }
    void pop_material() {
        commands_.emplace_back(cmd::PopMaterial{});
        if (materials_ > 0) --materials_;
    }
    // Whether what is drawn next comes out as its own colours: at full opacity and with the
    // plain shader. A box drawn so may hide what lies under it.
    bool draws_as_is() const { return opacity() >= 1.0f && materials_ == 0; }
    // Draws into an off-screen texture until end_target; nests. The clip, transform, tint and
    // material stacks start afresh inside a target.
    void begin_target(std::shared_ptr<Texture> target, std::optional<Color> clear = TRANSPARENT) {
        commands_.emplace_back(cmd::BeginTarget{std::move(target), clear});
        target_alphas_.push_back(alphas_.size());
        alphas_.push_back(1.0f);
    }
    void end_target() {
        commands_.emplace_back(cmd::EndTarget{});
        if (target_alphas_.empty()) return;
        alphas_.resize(target_alphas_.back());
        target_alphas_.pop_back();
    }
    // Renders the scene into its target here, before what follows in the list samples it.
    void scene3d(std::shared_ptr<const Scene3D> scene) {
        commands_.emplace_back(cmd::Scene{std::move(scene)});
    }

  private:
    float opacity() const { return alphas_.empty() ? 1.0f : alphas_.back(); }

    std::vector<Command> commands_;
    // The opacity in force after each open tint, and where each open target's own tints start.
    std::vector<float> alphas_;
    std::vector<std::size_t> target_alphas_;
    int materials_ = 0;
};

}  // namespace gfx
