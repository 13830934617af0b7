#include "ui/opaque_cover.hpp"

#include <glm/common.hpp>
#include <optional>
#include <typeinfo>

#include "ui/button.hpp"
#include "ui/containers.hpp"

namespace ui {
namespace {

std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.pos, b.pos), hi = glm::min(a.end(), b.end());
    if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
    return Rect{lo, hi - lo};
}

// Walks as the drawing does (ui.cpp): the same origins, and nothing under a see-through,
// shaded or transformed control.
void collect(const Control& c, glm::vec2 origin, std::optional<Rect> clip, std::vector<Rect>& out) {
    if (!c.visible() || c.modulate.a < 1 || c.scale != glm::vec2(1.0f) || c.rotation != 0.0f) return;
    origin += c.position() + c.translation;
    const Rect r{origin, c.size()};
    // Only the plain kinds: a control of its own kind may draw its frame otherwise.
    const StyleBox* style = nullptr;
    if (typeid(c) == typeid(Panel)) style = &static_cast<const Panel&>(c).style();
    if (const auto* b = dynamic_cast<const Button*>(&c); typeid(c) == typeid(Button) && !b->flat)
        style = &b->styles[b->state()];
    if (style && !c.material && c.self_modulate.a >= 1)
        if (auto part = style->opaque_part(r)) {
            if (clip) part = intersect(*part, *clip);
            if (part) out.push_back(*part);
        }
    if (c.clip_contents) {
        clip = clip ? intersect(*clip, r) : intersect(r, r);
        if (!clip) return;  // clipped to nothing
    }
    for (const auto& child : c.children()) collect(*child, origin, clip, out);
}

}  // namespace

std::vector<Rect> opaque_cover_of_children(const Control& c, const Rect& drawn_at) {
    std::vector<Rect> out;
    const std::optional<Rect> clip = c.clip_contents ? std::optional(drawn_at) : std::nullopt;
    for (const auto& child : c.children()) collect(*child, drawn_at.pos, clip, out);
    return out;
}

std::vector<Rect> opaque_cover(const Control& root) {
    std::vector<Rect> out;
    // The root's place counts from the window's corner; its ancestors are taken as drawn plain.
    collect(root, root.parent() ? root.parent()->global_rect().pos : glm::vec2(0.0f), std::nullopt, out);
    return out;
}

}  // namespace ui
