/*
 * Runs the control tree of one window: a frame moves the clocks, fires due timers, steps tweens,
 * processes controls, then settles layout and runs deferred calls. Pointer events go to the
 * topmost control under them and climb through its parents until one takes them; that control is
 * held weakly in captured_, so later moves and the lift return to it. Callbacks may free controls,
 * so timers, tweens and deferred calls keep weak owners, and a control is held while its pointer
 * handler runs. Hit testing and drawing settle layout first, since both read rectangles.
 */
#include "ui/ui.hpp"

#include <algorithm>
#include <cmath>

#include "ui/button.hpp"

namespace ui {

Ui::Ui(glm::vec2 window_size) : window_size_(window_size) {
    root();
}

Ui::~Ui() {
    // Controls must not reach back into a Ui that is going away.
    for (auto& [index, layer_root] : layers_) layer_root->set_ui(nullptr);
}

// Creates the layer on first use, already sized to the window, so a caller can add children before
// a frame has run. The map keeps indices in order, which gives the drawing order and, reversed,
// the hit order.
Control* Ui::layer(int index) {
    auto& slot = layers_[index];
    if (!slot) {
        slot = std::make_shared<Control>();
        slot->mouse_filter = MouseFilter::Ignore;
        slot->set_ui(this);
        slot->set_rect({{0, 0}, window_size_});
        layout_dirty_ = true;
    }
    return slot.get();
}

void Ui::resize(glm::vec2 window_size) {
    window_size_ = window_size;
    layout_dirty_ = true;
}

void Ui::layout_if_dirty() {
    // A wrapping label learns its width only when placed, and may then ask for another height;
    // a few passes settle every such change.
    for (int pass = 0; pass < 4 && layout_dirty_; ++pass) {
        // Cleared before the pass, so a request made while children are being placed sets it again
        // and earns another pass.
        layout_dirty_ = false;
        for (auto& [index, layer_root] : layers_) {
            layer_root->set_rect({{0, 0}, window_size_});
            struct Walk {
                static void run(Control* c) {
                    c->layout_children();
                    for (auto& child : c->children())
                        if (child->visible()) run(child.get());
                }
            };
            Walk::run(layer_root.get());
        }
    }
    layout_dirty_ = false;
}

void Ui::frame_at(double clock_seconds, float real_dt) {
    // Game time moves by the platform's step times the speed: at speed 2, a clock going from 1.0
    // to 1.5 adds 1.0 to now_. A clock that steps back adds nothing.
    now_ += std::max(0.0, clock_seconds - real_now_) * time_scale_;
    real_now_ = std::max(real_now_, clock_seconds);
    const float dt = real_dt * time_scale_;
    in_frame_ = true;
    // Timers due by now fire in the order they fall due.
    std::stable_sort(timers_.begin(), timers_.end(),
                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
    // The small allowance lets a timer fire on its frame when summed frame steps fall a hair short
    // of its due time.
    while (!timers_.empty() && timers_.front().due <= now_ + 1e-9) {
        // Taken out of the list before the call, because the function may add or cancel timers.
        Timer t = std::move(timers_.front());
        timers_.erase(timers_.begin());
        // A timer made without an owner also has an expired weak pointer; owned tells the two
        // cases apart.
        if (t.owned && t.owner.expired()) continue;
        t.fn();
    }
    // A tween made by this frame's timers waits for the next frame; one made between frames
    // (by input) runs from this one.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].fresh) continue;
        if (tweens_[i].owned && tweens_[i].owner.expired()) {
            tweens_[i].tween->kill();
            continue;
        }
        auto keep = tweens_[i].tween;
        if (still_ambience_ && keep->ambient()) continue;
        keep->step(keep->real_time() ? real_dt : dt);
    }
    std::erase_if(tweens_, [](const TweenSlot& s) { return s.tween->finished(); });
    for (auto& s : tweens_) s.fresh = false;
    for (auto& [index, layer_root] : layers_) process_tree(layer_root.get(), dt);
    // Cleared before the deferred calls run, so tweens they make count as made between frames and
    // step in the next one.
    in_frame_ = false;
    end_frame();
}

Ui::Motion Ui::motion() {
    return motion_counting(true);
}

Ui::Motion Ui::motion_on_game_clock() {
    return motion_counting(false);
}

// Reports the liveliest motion found. A counted tween that is not ambient settles it at once,
// while ambient ones raise it to Ambient, or leave it Still under reduced motion. The tree walk
// then adds processing controls other than followers, whichever clock was asked for. std::max
// relies on Motion being declared from Still up to Moving.
Ui::Motion Ui::motion_counting(bool real_time) {
    Motion m = Motion::Still;
    const Motion ambience = still_ambience_ ? Motion::Still : Motion::Ambient;
    for (const auto& slot : tweens_) {
        if (!real_time && slot.tween->real_time()) continue;
        if (!slot.tween->ambient()) return Motion::Moving;
        m = ambience;
    }
    struct Walk {
        static void run(const Control* c, Motion& m, Motion ambience) {
            if (m == Motion::Moving) return;
            if (c->processing() && !c->follower()) m = c->ambient() ? std::max(m, ambience) : Motion::Moving;
            for (auto& child : c->children()) run(child.get(), m, ambience);
        }
    };
    for (auto& [index, layer_root] : layers_) Walk::run(layer_root.get(), m, ambience);
    return m;
}

std::optional<double> Ui::next_timer_due() const {
    std::optional<double> due;
    for (const auto& t : timers_)
        if (!due || t.due < *due) due = t.due;
    return due;
}

std::optional<double> Ui::next_timer_wait() const {
    const auto due = next_timer_due();
    if (!due) return std::nullopt;
    // Game seconds become platform seconds: due at 3, now 1 and speed 2 give a wait of 1. An
    // overdue timer gives 0.
    return std::max(0.0, *due - now_) / time_scale_;
}

void Ui::process_tree(Control* c, float dt) {
    if (c->processing() && !(still_ambience_ && c->ambient())) c->process(dt);
    // By index, each child held while it runs: processing may add or remove children.
    for (std::size_t i = 0; i < c->children().size(); ++i) {
        std::shared_ptr<Control> child = c->children()[i];
        process_tree(child.get(), dt);
    }
}

void Ui::end_frame() {
    layout_if_dirty();
    // A deferred call may defer more work, which runs in the next round with layout settled again.
    // After eight rounds the rest waits for the next end of frame, so calls that keep deferring
    // themselves cannot hang this one.
    for (int round = 0; round < 8 && !deferred_.empty(); ++round) {
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& d : batch) {
            if (d.owned && d.owner.expired()) continue;
            d.fn();
        }
        layout_if_dirty();
    }
}

TimerId Ui::after(float seconds, std::function<void()> fn, Control* owner) {
    const TimerId id = next_timer_++;
    timers_.push_back({id, now_ + static_cast<double>(seconds), std::move(fn),
                       owner ? owner->weak() : std::weak_ptr<Control>{}, owner != nullptr});
    return id;
}

void Ui::cancel_timer(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void Ui::defer(std::function<void()> fn, Control* owner) {
    deferred_.push_back({std::move(fn), owner ? owner->weak() : std::weak_ptr<Control>{}, owner != nullptr});
}

std::shared_ptr<Tween> Ui::tween(Control* owner) {
    auto t = std::make_shared<Tween>();
    tweens_.push_back({t, owner ? owner->weak() : std::weak_ptr<Control>{}, owner != nullptr, in_frame_});
    return t;
}

// --- input

namespace {

// A point in the parent's coordinates to the control's own, through its translation, scale and
// rotation.
glm::vec2 into(const Control* x, glm::vec2 p) {
    p -= x->position() + x->translation;
    if (x->scale == glm::vec2(1.0f) && x->rotation == 0.0f) return p;
    const glm::vec2 pv = x->pivot_at_center ? x->size() / 2.0f : x->pivot;
    // Turns back first, then divides by the scale, both about the pivot. With position {10, 0},
    // size {100, 100}, a centred pivot and scale 2, the parent's point {110, 50} becomes {100,
    // 50}, lies {50, 0} from the pivot, shrinks to {25, 0} and lands on {75, 50}.
    glm::vec2 d = p - pv;
    const float cs = std::cos(-x->rotation), sn = std::sin(-x->rotation);
    d = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    if (x->scale.x != 0) d.x /= x->scale.x;
    if (x->scale.y != 0) d.y /= x->scale.y;
    return pv + d;
}

}  // namespace

glm::vec2 Ui::to_local(const Control* c, glm::vec2 p) {
    std::vector<const Control*> chain;
    for (const Control* x = c; x; x = x->parent()) chain.push_back(x);
    // From the layer root down, since each control's position is given in its parent's
    // coordinates.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = into(*it, p);
    return p;
}

Control* Ui::hit(glm::vec2 window_pos) {
    layout_if_dirty();
    struct Walk {
        static Control* run(Control* c, glm::vec2 parent_local) {
            if (!c->visible()) return nullptr;
            const glm::vec2 p = into(c, parent_local);
            // Children of a clipping control are not drawn outside it, so a point out there must
            // not hit them either.
            if (c->clip_contents && !c->has_point(p)) return nullptr;
            Control* found = nullptr;
            c->each_child_in_draw_order([&](Control* k) { return (found = run(k, p)) != nullptr; }, true);
            if (found) return found;
            if (c->mouse_filter != MouseFilter::Ignore && c->has_point(p)) return c;
            return nullptr;
        }
    };
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (Control* h = Walk::run(it->second.get(), window_pos)) return h;
    return nullptr;
}

// Returns the control that handled or stopped the event, which pointer() captures on a press. The
// event is a copy because its local position is rewritten for each control on the way up.
std::shared_ptr<Control> Ui::deliver(Control* target, PointerEvent e) {
    // Held while it runs its handler, which may free it (a screen rebuilt by a tap).
    std::shared_ptr<Control> keep = target ? target->shared_from_this() : nullptr;
    while (keep) {
        if (keep->mouse_filter != MouseFilter::Ignore) {
            e.local = to_local(keep.get(), e.pos);
            if (keep->gui_input(e)) return keep;
            // Wheel steps pass through stopping controls, so a list of buttons still scrolls.
            if (keep->mouse_filter == MouseFilter::Stop && e.kind != PointerKind::Wheel) return keep;
        }
        Control* up = keep->parent();
        keep = up ? up->shared_from_this() : nullptr;
    }
    return nullptr;
}

void Ui::update_hover(Control* now_hovered) {
    auto old = hovered_.lock();
    if (old.get() == now_hovered) return;
    if (old) old->mouse_exited();
    hovered_ = now_hovered ? now_hovered->weak() : std::weak_ptr<Control>{};
    if (now_hovered) now_hovered->mouse_entered();
}

void Ui::start_long_press(Control* hit_control, glm::vec2 pos, int pointer) {
    const std::uint64_t serial = ++long_press_.serial;
    disarm_long_press();
    if (!hit_control) return;
    // The nearest control up the tree with a long-press handler owns the hold. Without one the
    // timer is still armed, since a held button must lose its press anyway.
    Control* owner = hit_control;
    while (owner && !owner->on_long_press) owner = owner->parent();
    long_press_.control = owner ? owner->weak() : std::weak_ptr<Control>{};
    long_press_.start = pos;
    long_press_.pointer = pointer;
    long_press_.armed = true;
    long_press_.timer = after_real(LONG_PRESS_SECONDS, [this, serial] {
        if (serial != long_press_.serial || !long_press_.armed) return;
        long_press_.armed = false;
        // A finger held still on a button is never a tap when lifted, whether or not anything
        // explains what it is held on: the press under way is forgotten. (A control that reads
        // its own holds, as the dice table does, keeps its press.)
        const auto held = captured_.find(long_press_.pointer);
        const auto pressed = held == captured_.end() ? nullptr : held->second.lock();
        if (auto* b = dynamic_cast<Button*>(pressed.get()); b && b->ui() == this) b->cancel_press();
        auto c = long_press_.control.lock();
        if (!c || !c->ui()) return;
        cancel_presses_inside(c.get());
        c->on_long_press();
    });
}

void Ui::focus(Control* c) {
    auto old = focus_.lock();
    if (old.get() == c) return;
    focus_ = c ? c->weak() : std::weak_ptr<Control>();
    if (old) old->focus_changed(false);
    if (c) c->focus_changed(true);
    // Told only when focus appears or disappears; moving straight from one field to another leaves
    // the keyboard as it is.
    if (on_focus && (old == nullptr) != (c == nullptr)) on_focus(c != nullptr);
}

void Ui::typed(const TypedEvent& e) {
    if (auto f = focus_.lock(); f && f->ui() == this) f->typed(e);
}

void Ui::pointer(const PointerEvent& e) {
    if (input_hook && input_hook(e)) return;
    Control* target = hit(e.pos);
    // The control this pointer pressed, if it is still in this tree.
    auto pressed = [&]() -> std::shared_ptr<Control> {
        const auto it = captured_.find(e.pointer);
        auto c = it == captured_.end() ? nullptr : it->second.lock();
        return c && c->ui() == this ? c : nullptr;
    };
    // Touch scrolling is offered the event before the controls. If it takes a move or a lift, the
    // long press is off, and a lift also ends the capture.
    if (touch_scroll_.pointer(*this, e, target)) {
        if (e.kind == PointerKind::Move || e.kind == PointerKind::Up) disarm_long_press();
        if (e.kind == PointerKind::Up) captured_.erase(e.pointer);
        return;
    }
    switch (e.kind) {
        case PointerKind::Down: {
            if (auto f = focus_.lock(); f && target != f.get()) focus(nullptr);
            start_long_press(target, e.pos, e.pointer);
            captured_[e.pointer] = deliver(target, e);
            break;
        }
        case PointerKind::Move: {
            // With a start at {100, 100}, a move to {106, 108} is exactly 10 away and keeps
            // waiting; {107, 108} gives up the long press.
            if (long_press_.armed && glm::length(e.pos - long_press_.start) > LONG_PRESS_SLOP)
                disarm_long_press();
            // While a press is held, the pressed control keeps the pointer and nothing else lights up.
            if (auto c = pressed()) {
                deliver(c.get(), e);
            } else {
                if (!e.touch) update_hover(target);
                deliver(target, e);
            }
            break;
        }
        case PointerKind::Up: {
            disarm_long_press();
            auto c = pressed();
            captured_.erase(e.pointer);
            if (c)
                deliver(c.get(), e);
            else
                deliver(target, e);
            // Hit again, because the handler may have changed the tree; a finger that has lifted
            // hovers over nothing.
            update_hover(e.touch ? nullptr : hit(e.pos));
            break;
        }
        case PointerKind::Wheel:
            deliver(target, e);
            break;
    }
}

void Ui::cancel_presses_inside(Control* c) {
    if (!c) return;
    c->cancel_press();
    for (auto& child : c->children()) cancel_presses_inside(child.get());
}

// --- drawing

void Ui::draw(gfx::DrawList& list) {
    layout_if_dirty();
    for (auto& [index, layer_root] : layers_) draw_tree(layer_root.get(), list, {0, 0});
}

// The origin gathers positions and translations only; scale and rotation go through the pushed
// transform, whose pivot is in the same summed coordinates. modulate tints the whole subtree,
// while self_modulate and the material are popped before the children are drawn. The clip starts
// after the control's own drawing, so it bounds only the children. Pops must mirror the pushes.
void Ui::draw_tree(Control* c, gfx::DrawList& list, glm::vec2 origin) {
    if (!c->visible() || c->modulate.a <= 0.0f) return;
    origin += c->position() + c->translation;
    const Rect r{origin, c->size()};
    const bool transformed = c->scale != glm::vec2(1.0f) || c->rotation != 0.0f;
    const bool tinted = c->modulate != gfx::WHITE;
    if (transformed)
        list.push_transform({.position = {0, 0},
                             .scale = c->scale,
                             .rotation = c->rotation,
                             .pivot = origin + (c->pivot_at_center ? c->size() / 2.0f : c->pivot)});
    if (tinted) list.push_tint(c->modulate);
    const bool self_tinted = c->self_modulate != gfx::WHITE;
    if (self_tinted) list.push_tint(c->self_modulate);
    if (c->material) list.push_material(c->material);
    c->draw(list, r);
    if (c->material) list.pop_material();
    if (self_tinted) list.pop_modulate();
    if (c->clip_contents) list.push_clip(r);
    c->each_child_in_draw_order([&](Control* child) {
        draw_tree(child, list, origin);
        return false;
    });
    if (c->clip_contents) list.pop_clip();
    if (tinted) list.pop_modulate();
    if (transformed) list.pop_transform();
}

}  // namespace ui
