/*
 * Keeps the tree of controls and the sizes that travel through it. Minimums go up: min_size()
 * caches what content_min_size() reports, and minimum_size_changed() clears the caches towards the
 * root and marks the Ui's layout dirty. Sizes go down: layout_children() turns a control's size
 * into a set_rect() call for each visible child. parent_ and ui_ are plain pointers beside the
 * owning children_, so adding, removing and destroying have to update all three together.
 */
#include "ui/control.hpp"

#include <algorithm>
#include <cmath>

#include "ui/ui.hpp"

namespace ui {

Control::Control() = default;
// A child that lives on elsewhere (a dice table kept across rebuilds) must not keep pointing at
// its parent once the parent is gone.
Control::~Control() {
    // This body runs before children_ itself is destroyed, so the children can still be reached
    // here.
    for (auto& c : children_)
        if (c->parent_ == this) {
            c->parent_ = nullptr;
            c->set_ui(nullptr);
        }
}

Control* Control::add_child(std::shared_ptr<Control> child) {
    if (!child) return nullptr;
    // A control has one parent at a time. The shared pointer in `child` keeps it alive while the
    // old parent lets go; adding it again to the same parent moves it to the end.
    if (child->parent_) child->parent_->remove_child(child.get());
    child->parent_ = this;
    child->set_ui(ui_);
    children_.push_back(std::move(child));
    minimum_size_changed();
    return children_.back().get();
}

void Control::move_child(Control* child, std::size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto keep = std::move(*it);
    children_.erase(it);
    // The index counts the list without the child: moving A to 1 in A, B, C gives B, A, C.
    // Anything past the end means last.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
    queue_layout();
}

std::shared_ptr<Control> Control::remove_child(Control* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Ownership passes to the caller; if the result is dropped and nobody else holds the child, it
    // is destroyed.
    auto keep = std::move(*it);
    children_.erase(it);
    keep->parent_ = nullptr;
    keep->set_ui(nullptr);
    minimum_size_changed();
    return keep;
}

void Control::remove_all_children() {
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->set_ui(nullptr);
    }
    children_.clear();
    minimum_size_changed();
}

void Control::queue_free() {
    if (!parent_) return;
    if (!ui_) {
        parent_->remove_child(this);
        return;
    }
    ui_->defer(
        [this] {
            // Looked up again when the deferred work runs, since the control may have been removed
            // or given another parent by then.
            if (parent_) parent_->remove_child(this);
        },
        this);
}

bool Control::is_ancestor_of(const Control* other) const {
    // Starts at the parent, so a control is not its own ancestor; null gives false.
    for (const Control* c = other ? other->parent_ : nullptr; c; c = c->parent_)
        if (c == this) return true;
    return false;
}

void Control::set_ui(Ui* ui) {
    ui_ = ui;
    for (auto& c : children_) c->set_ui(ui);
}

void Control::set_custom_min_size(glm::vec2 s) {
    if (s == custom_min_) return;
    custom_min_ = s;
    minimum_size_changed();
}

glm::vec2 Control::min_size() {
    if (!min_valid_) {
        const glm::vec2 content = content_min_size();
        // Rounded up after taking the larger: a content width of 40.2 against a custom 30 gives
        // 41, so the content is not cut short.
        min_cache_ = {std::ceil(std::max(content.x, custom_min_.x)),
                      std::ceil(std::max(content.y, custom_min_.y))};
        min_valid_ = true;
    }
    return min_cache_;
}

void Control::minimum_size_changed() {
    // The walk stops at the first control that is already invalid. A parent whose minimum uses
    // this one validates it while computing its own, so above an invalid control no cache that
    // depends on it is still valid.
    for (Control* c = this; c && c->min_valid_; c = c->parent_) c->min_valid_ = false;
    queue_layout();
}

void Control::queue_layout() {
    if (ui_) ui_->mark_layout_dirty();
}

void Control::set_size_flags(int h, int v) {
    size_flags_h = h;
    size_flags_v = v;
    queue_layout();
}

void Control::set_stretch_ratio(float r) {
    stretch_ratio = r;
    queue_layout();
}

void Control::set_visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // This control's own minimum stays the same; it is the parent's that changes, as containers
    // count visible children only.
    if (parent_) parent_->minimum_size_changed();
}

bool Control::visible_in_tree() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::set_full_rect(float margin) {
    set_anchors({0, 0, 1, 1}, {margin, margin, -margin, -margin});
}

void Control::set_anchors(glm::vec4 a, glm::vec4 o) {
    anchors = a;
    offsets = o;
    queue_layout();
}

void Control::set_place(glm::vec2 pos, glm::vec2 size) {
    set_anchors({0, 0, 0, 0}, {pos.x, pos.y, pos.x + size.x, pos.y + size.y});
}

Rect Control::global_rect() const {
    glm::vec2 p{0.0f};
    for (const Control* c = this; c; c = c->parent_) p += c->pos_ + c->translation;
    return {p, size_};
}

void Control::set_size(glm::vec2 s) {
    // An unchanged size triggers no hooks, so a control that only moves gets neither
    // size_changed() nor on_resized.
    if (s == size_) return;
    size_ = s;
    size_changed();
    if (on_resized) on_resized();
}

void Control::set_rect(const Rect& r) {
    pos_ = r.pos;
    set_size(r.size);
}

void Control::layout_children() {
    for (auto& c : children_) {
        if (!c->visible_) continue;
        glm::vec2 p0{c->anchors.x * size_.x + c->offsets.x, c->anchors.y * size_.y + c->offsets.y};
        glm::vec2 p1{c->anchors.z * size_.x + c->offsets.z, c->anchors.w * size_.y + c->offsets.w};
        const glm::vec2 m = c->min_size();
        // In a parent 200 wide, anchors 0 and 1 with offsets 8 and -8 span 8 to 192, a width of
        // 184. A minimum of 190 wins and extends the child to 198: the top left corner stays, the
        // excess goes right and down.
        c->set_rect({p0, glm::max(p1 - p0, m)});
    }
}

bool Control::has_point(glm::vec2 local) const {
    // The right and bottom edges are outside, so two controls side by side do not both claim the
    // pixel where they meet.
    return local.x >= 0 && local.y >= 0 && local.x < size_.x && local.y < size_.y;
}

void Control::ignore_mouse_recursive() {
    mouse_filter = MouseFilter::Ignore;
    for (auto& c : children_) c->ignore_mouse_recursive();
}

std::vector<Control*> Control::visible_children() const {
    std::vector<Control*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        if (c->visible_) out.push_back(c.get());
    return out;
}

void Control::fit_child_in_rect(Control& child, const Rect& slot) {
    const glm::vec2 m = child.min_size();
    Rect r = slot;
    auto fit = [&](int flags, float min, float& pos, float& size) {
        // FILL wins over the shrink flags and takes the slot as it is, even one below the minimum.
        // Otherwise a minimum of 41 in a slot of 100 leaves 59: centred moves by 29, the end by
        // 59, and with neither flag the child stays at the begin.
        if (flags & FILL) return;
        const float room = size - min;
        if (flags & SHRINK_CENTER)
            pos += std::floor(room / 2);
        else if (flags & SHRINK_END)
            pos += room;
        size = min;
    };
    fit(child.size_flags_h, m.x, r.pos.x, r.size.x);
    fit(child.size_flags_v, m.y, r.pos.y, r.size.y);
    child.set_rect(r);
}

Spacer::Spacer(int flags_h, int flags_v, float ratio, glm::vec2 min) {
    size_flags_h = flags_h;
    size_flags_v = flags_v;
    stretch_ratio = ratio;
    set_custom_min_size(min);
    mouse_filter = MouseFilter::Ignore;
}

}  // namespace ui
