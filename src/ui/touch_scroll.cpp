#include "ui/touch_scroll.hpp"

#include <algorithm>
#include <cmath>

#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace ui {
namespace {

ScrollContainer* draggable_page_at(Control* hit) {
    for (Control* c = hit; c; c = c->parent())
        if (auto* s = dynamic_cast<ScrollContainer*>(c); s && s->drag_scroll && s->scrolls_vertically())
            return s;
    return nullptr;
}

}  // namespace

bool TouchScroll::pointer(Ui& ui, const PointerEvent& e, Control* hit) {
    switch (e.kind) {
        case PointerKind::Down: {
            on_ = false;
            drag_ = false;
            ScrollContainer* page = draggable_page_at(hit);
            if (!page) return false;
            page_ = page->weak();
            on_ = true;
            start_ = e.pos;
            from_ = page->scroll_v();
            vel_ = 0;
            last_y_ = e.pos.y;
            t_ = ui.real_now();
            return false;
        }
        case PointerKind::Move: {
            if (!on_) return false;
            auto page = std::dynamic_pointer_cast<ScrollContainer>(page_.lock());
            if (!page) {
                on_ = false;
                return false;
            }
            const float dy = e.pos.y - start_.y;
            if (!drag_ && std::abs(dy) > DRAG_SCROLL_THRESHOLD) {
                drag_ = true;
                // A drag never taps: the buttons held inside forget their press.
                Ui::cancel_presses_inside(page.get());
            }
            if (!drag_) return false;
            page->set_scroll_v(from_ - dy);
            const double now = ui.real_now();
            const float ms = std::max(1.0f, static_cast<float>((now - t_) * 1000.0));
            vel_ = 0.5f * vel_ + 0.5f * (e.pos.y - last_y_) / ms * 1000.0f;
            last_y_ = e.pos.y;
            t_ = now;
            return true;
        }
        case PointerKind::Up: {
            const bool was_drag = on_ && drag_;
            on_ = false;
            drag_ = false;
            auto page = std::dynamic_pointer_cast<ScrollContainer>(page_.lock());
            if (!was_drag || !page) return false;
            const float glide = std::clamp(-FLING_FACTOR * vel_, -FLING_LIMIT, FLING_LIMIT);
            ScrollContainer* raw = page.get();
            ui.tween(raw)
                ->set_real_time()
                .property(props::make<float>(
                              raw, [](ScrollContainer& s) { return s.scroll_v(); },
                              [](ScrollContainer& s, float v) { s.set_scroll_v(v); }),
                          page->scroll_v() + glide, FLING_SECONDS)
                .trans(Trans::Quad)
                .ease(Ease::Out);
            return true;
        }
        case PointerKind::Wheel:
            return false;
    }
    return false;
}

}  // namespace ui
