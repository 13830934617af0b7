// Placing the overlay around the target, every frame while it shows: the hole, the arrow, the
// ripple and the bubble with its exit button.
#include <algorithm>
#include <cmath>

#include "screens/coach/coach.hpp"
#include "screens/main.hpp"
#include "ui/button.hpp"
#include "ui/scroll_container.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

constexpr float ARROW_W = 18, ARROW_H = 14;
constexpr float EDGE = 8;  // the bubble stays this far inside the screen

void point_arrow(ui::Control* arrow, bool down) {
    auto* shape = static_cast<ui::PolygonShape*>(arrow);
    if (down) {
        shape->points = {{0, 0}, {ARROW_W, 0}, {ARROW_W / 2, ARROW_H}};
        arrow->pivot = {ARROW_W / 2, ARROW_H};  // it pulses from its tip
    } else {
        shape->points = {{ARROW_W / 2, 0}, {0, ARROW_H}, {ARROW_W, ARROW_H}};
        arrow->pivot = {ARROW_W / 2, 0};
    }
}

}  // namespace

void Coach::_coach_layout() {
    if (!overlay()) return;
    const auto t = target_rect();
    dim_material_->set("hole", t ? glm::vec4(t->pos, t->size) : glm::vec4(0.0f));
    arrow_->set_visible(t.has_value());
    if (ripple_) ripple_->set_visible(t.has_value());
    if (t) {
        const glm::vec2 c = t->pos + t->size * 0.5f;
        arrow_->set_place({c.x - ARROW_W / 2, t->pos.y - 8 - ARROW_H}, {ARROW_W, ARROW_H});
        point_arrow(arrow_, true);
        if (ripple_) {
            // A ring that grows and fades every 0.9 s.
            const float k = static_cast<float>(std::fmod(main_.ui().now() / 0.9, 1.0));
            const float side = 16 + 30 * k;
            ripple_->set_place(c - side / 2, {side, side});
            ripple_->modulate.a = 1 - k;
        }
    }
    place_bubble(t, clear_);
}

void Coach::place_bubble(const std::optional<gfx::Rect>& t, bool clear) {
    const glm::vec2 w = main_.ui().window_size();
    const auto in = main_._safe_insets();
    const glm::vec2 b = bubble_->min_size();
    const float top = EDGE + in.top, bottom = w.y - EDGE - in.bottom;
    glm::vec2 at{(w.x - b.x) / 2, (w.y - b.y) / 2};
    if (!t && clear) at.y = bottom - 64 - b.y;
    if (t) {
        const float above = t->pos.y - 26 - b.y;
        const float below = t->end().y + 14;
        bool over = above > 38 && target_ != "roll";
        // A side that would push the bubble off the screen gives way to the other one.
        if (over && above < top && below + b.y <= bottom) over = false;
        if (!over && below + b.y > bottom && above >= top) over = true;
        at = {t->pos.x + t->size.x / 2 - b.x / 2, over ? above : below};
        at.x = std::clamp(at.x, EDGE, std::max(EDGE, w.x - EDGE - b.x));
        if (!over) {
            // The arrow points up at the target from the bubble's side.
            arrow_->set_place({t->pos.x + t->size.x / 2 - ARROW_W / 2, t->end().y + 8}, {ARROW_W, ARROW_H});
            point_arrow(arrow_, false);
        }
    }
    at.y = std::clamp(at.y, top, std::max(top, bottom - b.y));
    bubble_->set_place(at, b);
}

void Coach::scroll_into_view() {
    ui::ScrollContainer* view = main_.active_scroll;
    ui::Control* c = target_.rfind("die:", 0) == 0 ? nullptr : main_.marked(target_);
    if (!view || !c || !view->is_ancestor_of(c)) return;
    const gfx::Rect v = view->global_rect(), r = c->global_rect();
    if (r.pos.y < v.pos.y) {
        view->set_scroll_v(view->scroll_v() - (v.pos.y - r.pos.y) - EDGE);
    } else if (r.end().y > v.end().y) {
        view->set_scroll_v(view->scroll_v() + std::min(r.end().y - v.end().y + EDGE, r.pos.y - v.pos.y));
    }
}

}  // namespace screens
