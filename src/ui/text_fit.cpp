#include "ui/text_fit.hpp"

#include <algorithm>

#include "ui/scroll_container.hpp"
#include "ui/text_control.hpp"

namespace ui {
namespace {

constexpr float SLACK = 0.5f;  // pixels of rounding
constexpr float OPEN = 1e6f;   // beyond any window

Rect intersect(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.pos, b.pos);
    const glm::vec2 hi = glm::max(lo, glm::min(a.pos + a.size, b.pos + b.size));
    return {lo, hi - lo};
}

// What a control shows of its children, given what is shown of it.
Rect inner_view(Control* c, const Rect& shown) {
    Rect inner = c->clip_contents ? intersect(shown, c->global_rect()) : shown;
    // A scrolling view shows part of its content on purpose, along the way it scrolls: what lies
    // beyond it there is out of view, not cut, whatever clips further up.
    if (auto* scroll = dynamic_cast<ScrollContainer*>(c)) {
        if (scroll->scrolls_vertically()) inner.pos.y = -OPEN, inner.size.y = 2 * OPEN;
        if (scroll->scrolls_horizontally()) inner.pos.x = -OPEN, inner.size.x = 2 * OPEN;
    }
    return inner;
}

void walk(Control* c, const Rect& shown, std::vector<ClippedText>& out) {
    if (!c->visible()) return;
    const Rect r = c->global_rect();
    if (auto* t = dynamic_cast<TextControl*>(c); t && !t->text().empty()) {
        const TextFit fit = t->text_fit();
        if (!fit.cut_on_purpose) {
            const Rect box{r.pos + fit.box.pos, fit.box.size};
            // Where the text is drawn: centred or aligned in its box, as far as it reaches.
            const glm::vec2 at = box.pos + fit.offset;
            const Rect room = intersect(intersect(box, shown), Rect{at, fit.need});
            const bool wide = fit.need.x > box.size.x + SLACK || room.size.x + SLACK < fit.need.x;
            const bool tall = fit.need.y > box.size.y + SLACK || room.size.y + SLACK < fit.need.y;
            if (wide || tall)
                out.push_back({c,
                               std::string(t->text()),
                               fit.need,
                               {std::min(box.size.x, room.size.x), std::min(box.size.y, room.size.y)}});
        }
    }
    const Rect inner = inner_view(c, shown);
    for (const auto& child : c->children()) walk(child.get(), inner, out);
}

}  // namespace

std::vector<ClippedText> clipped_texts(Control* root) {
    std::vector<ClippedText> out;
    if (!root) return out;
    // What the controls above root show of it.
    std::vector<Control*> above;
    for (Control* c = root->parent(); c; c = c->parent()) above.push_back(c);
    Rect shown{{-OPEN, -OPEN}, {2 * OPEN, 2 * OPEN}};
    for (auto it = above.rbegin(); it != above.rend(); ++it) shown = inner_view(*it, shown);
    walk(root, shown, out);
    return out;
}

}  // namespace ui
