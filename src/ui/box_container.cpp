/*
 * Lays visible children out in a row or column. layout_children turns each child into a slot with
 * its minimum, expand flag and ratio, share_space divides the length left after the gaps, and the
 * children are then placed one after another. Alignment matters only when no slot took up the
 * spare room.
 */
#include <algorithm>
#include <cmath>

#include "ui/containers.hpp"

namespace ui {

std::vector<float> share_space(const std::vector<Slot>& slots, float length, bool* stretched) {
    std::vector<float> sizes(slots.size());
    std::vector<bool> sharing(slots.size());
    float min_total = 0, ratio_total = 0, avail = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        sizes[i] = slots[i].min;
        min_total += slots[i].min;
        sharing[i] = slots[i].expand;
        if (slots[i].expand) {
            avail += slots[i].min;  // an expanding slot's share counts its own minimum
            ratio_total += slots[i].ratio;
        }
    }
    // When the minimums exceed the length, the spare room counts as zero rather than shrinking the
    // slots' share.
    avail += std::max(0.0f, length - min_total);
    bool any = false;
    while (ratio_total > 0) {
        any = true;
        bool refit = true;
        float carry = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!sharing[i]) continue;
            float share = avail * slots[i].ratio / ratio_total;
            // A slot whose share is below its minimum is fixed at that minimum and the rest are
            // shared again. With length 100, equal ratios and minimums 70 and 0, both would get
            // 50; the first is fixed at 70 and the second gets 30.
            if (share < slots[i].min) {
                sharing[i] = false;
                ratio_total -= slots[i].ratio;
                avail -= slots[i].min;
                sizes[i] = slots[i].min;
                refit = false;
                break;
            }
            // Fractions cut off are carried to later slots: 100 over three equal slots gives 33,
            // 33 and 34. The small tolerance catches sums that rounding leaves just under 1.
            carry += share - std::floor(share);
            share = std::floor(share);
            if (carry >= 1.0f - 1e-4f) {
                share += 1;
                carry -= 1;
            }
            sizes[i] = share;
        }
        if (refit) break;
    }
    if (stretched) *stretched = any;
    return sizes;
}

BoxContainer::BoxContainer(bool vertical, float separation) : vertical_(vertical), separation_(separation) {
    mouse_filter = MouseFilter::Pass;
}

void BoxContainer::set_separation(float s) {
    separation_ = s;
    minimum_size_changed();
}

// Alignment only moves children within the same size, so a new layout is enough; separation also
// changes the minimum size.
void BoxContainer::set_alignment(Align a) {
    alignment_ = a;
    queue_layout();
}

glm::vec2 BoxContainer::content_min_size() {
    const auto kids = visible_children();
    float main = 0, cross = 0;
    for (auto* c : kids) {
        const glm::vec2 m = c->min_size();
        main += vertical_ ? m.y : m.x;
        cross = std::max(cross, vertical_ ? m.x : m.y);
    }
    // Gaps lie only between children: three children have two.
    if (!kids.empty()) main += separation_ * static_cast<float>(kids.size() - 1);
    return vertical_ ? glm::vec2(cross, main) : glm::vec2(main, cross);
}

void BoxContainer::layout_children() {
    const auto kids = visible_children();
    if (kids.empty()) return;
    std::vector<Slot> slots;
    slots.reserve(kids.size());
    for (auto* c : kids) {
        const glm::vec2 m = c->min_size();
        const int flags = vertical_ ? c->size_flags_v : c->size_flags_h;
        slots.push_back({vertical_ ? m.y : m.x, (flags & EXPAND) != 0, c->stretch_ratio});
    }
    const float length = vertical_ ? size().y : size().x;
    const float seps = separation_ * static_cast<float>(kids.size() - 1);
    bool stretched = false;
    const auto sizes = share_space(slots, length - seps, &stretched);
    float ofs = 0;
    if (!stretched) {
        float used = seps;
        for (float s : sizes) used += s;
        const float spare = std::max(0.0f, length - used);
        // Rounded down to keep whole positions: a spare of 15 starts the children at 7.
        if (alignment_ == Align::Center) ofs = std::floor(spare / 2);
        if (alignment_ == Align::End) ofs = spare;
    }
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // Across the main axis each slot spans the container's full size.
        const Rect slot =
            vertical_ ? Rect{{0, ofs}, {size().x, sizes[i]}} : Rect{{ofs, 0}, {sizes[i], size().y}};
        fit_child_in_rect(*kids[i], slot);
        ofs += sizes[i] + separation_;
    }
}

}  // namespace ui
