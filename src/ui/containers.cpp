/*
 * Places children inside margins, centred, inside a frame's content rectangle or in a grid. Each
 * container works in two steps that have to agree: content_min_size() gathers the children's
 * minimums into its own, and layout_children() later divides the size the container was given.
 * Both look at visible children only, so a hidden child takes no room. Setters end in
 * minimum_size_changed(), since margins, frame and column count are all part of the minimum.
 */
#include "ui/containers.hpp"

#include <algorithm>
#include <cmath>

#include "ui/opaque_cover.hpp"

namespace ui {
namespace {

glm::vec2 largest_child_min(const Control& c) {
    // The children are laid over each other in one rectangle, so the result is the maximum per
    // axis, and zero without children.
    glm::vec2 m{0.0f};
    for (auto* child : c.visible_children()) m = glm::max(m, child->min_size());
    return m;
}

void fit_all(const Control& c, const Rect& inner) {
    for (auto* child : c.visible_children()) Control::fit_child_in_rect(*child, inner);
}

}  // namespace

MarginBox::MarginBox(float left, float top, float right, float bottom) : margins_(left, top, right, bottom) {
    mouse_filter = MouseFilter::Pass;
}

void MarginBox::set_margins(float left, float top, float right, float bottom) {
    margins_ = {left, top, right, bottom};
    minimum_size_changed();
}

glm::vec2 MarginBox::content_min_size() {
    return largest_child_min(*this) + glm::vec2(margins_.x + margins_.z, margins_.y + margins_.w);
}

void MarginBox::layout_children() {
    const glm::vec2 lo{margins_.x, margins_.y};
    // In a width of 100 with margins of 8 and 12 the children get 80, starting at x = 8. Margins
    // larger than the box leave a size of zero, never a negative one.
    fit_all(*this, {lo, glm::max(size() - lo - glm::vec2(margins_.z, margins_.w), glm::vec2(0.0f))});
}

CenterBox::CenterBox() {
    mouse_filter = MouseFilter::Pass;
}

glm::vec2 CenterBox::content_min_size() {
    return largest_child_min(*this);
}

void CenterBox::layout_children() {
    for (auto* child : visible_children()) {
        const glm::vec2 m = child->min_size();
        // Each child gets exactly its minimum, whatever its size flags. One larger than the box
        // gets a negative position and sticks out on both sides.
        child->set_rect({glm::floor((size() - m) / 2.0f), m});
    }
}

Panel::Panel(StyleBox style) : style_(std::move(style)) {
    mouse_filter = MouseFilter::Pass;
}

void Panel::set_style(StyleBox s) {
    style_ = std::move(s);
    minimum_size_changed();
}

glm::vec2 Panel::content_min_size() {
    return largest_child_min(*this) + style_.min_size();
}

void Panel::layout_children() {
    fit_all(*this, style_.content_rect({{0, 0}, size()}));
}

void Panel::draw(gfx::DrawList& list, const Rect& r) {
    style_.draw(list, r, list.draws_as_is() ? opaque_cover_of_children(*this, r) : std::vector<Rect>{});
}

Grid::Grid(int columns, float h_separation, float v_separation)
    : columns_(std::max(1, columns)), h_sep_(h_separation), v_sep_(v_separation) {
    mouse_filter = MouseFilter::Pass;
}

void Grid::set_columns(int n) {
    columns_ = std::max(1, n);
    minimum_size_changed();
}

Grid::Lines Grid::measure() {
    Lines l;
    const auto kids = visible_children();
    const std::size_t cols = static_cast<std::size_t>(columns_);
    // With fewer children than columns only the used columns exist, so empty ones cost neither
    // width nor separation. The rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3
    // rows.
    l.cols.resize(std::min(cols, kids.size()));
    l.rows.resize((kids.size() + cols - 1) / cols);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const glm::vec2 m = kids[i]->min_size();
        Slot& col = l.cols[i % cols];
        Slot& row = l.rows[i / cols];
        col.min = std::max(col.min, m.x);
        row.min = std::max(row.min, m.y);
        // One expanding child is enough to make its whole column or row expand. The slot's ratio
        // stays at 1, so a child's stretch_ratio has no effect in a grid.
        col.expand = col.expand || (kids[i]->size_flags_h & EXPAND);
        row.expand = row.expand || (kids[i]->size_flags_v & EXPAND);
    }
    return l;
}

glm::vec2 Grid::content_min_size() {
    const Lines l = measure();
    glm::vec2 m{0.0f};
    for (const auto& c : l.cols) m.x += c.min;
    for (const auto& r : l.rows) m.y += r.min;
    // The count is unsigned, so subtracting 1 from an empty list would wrap round to a huge
    // number.
    if (!l.cols.empty()) m.x += h_sep_ * static_cast<float>(l.cols.size() - 1);
    if (!l.rows.empty()) m.y += v_sep_ * static_cast<float>(l.rows.size() - 1);
    return m;
}

void Grid::layout_children() {
    const auto kids = visible_children();
    if (kids.empty()) return;
    const Lines l = measure();
    const auto widths = share_space(l.cols, size().x - h_sep_ * static_cast<float>(l.cols.size() - 1));
    const auto heights = share_space(l.rows, size().y - v_sep_ * static_cast<float>(l.rows.size() - 1));
    const std::size_t cols = static_cast<std::size_t>(columns_);
    float y = 0;
    for (std::size_t r = 0; r < l.rows.size(); ++r) {
        float x = 0;
        for (std::size_t c = 0; c < l.cols.size(); ++c) {
            const std::size_t i = r * cols + c;
            // The last row may be only partly filled.
            if (i >= kids.size()) break;
            fit_child_in_rect(*kids[i], {{x, y}, {widths[c], heights[r]}});
            x += widths[c] + h_sep_;
        }
        y += heights[r] + v_sep_;
    }
}

}  // namespace ui
