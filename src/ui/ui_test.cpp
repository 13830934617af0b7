/*
 * Drives a Ui as a finger would: searches settle layout and walk the visible tree, and gestures
 * become touch events sent through Ui::pointer. Time passes only in frames run by advance() and
 * drag(), so a plain tap takes none. Taps, drags and long presses end by settling, so their
 * deferred work is done on return.
 */
#include "ui/ui_test.hpp"

#include <functional>

namespace ui {
namespace {

// Depth first, a parent before its children and lower layers before higher ones; a hidden control
// hides its whole subtree from the search.
Control* find_first(Ui& ui, const std::function<bool(Control&)>& match) {
    std::function<Control*(Control*)> walk = [&](Control* c) -> Control* {
        if (!c->visible()) return nullptr;
        if (match(*c)) return c;
        for (auto& child : c->children())
            if (Control* f = walk(child.get())) return f;
        return nullptr;
    };
    for (auto& [index, layer_root] : ui.layers())
        if (Control* f = walk(layer_root.get())) return f;
    return nullptr;
}

}  // namespace

Control* UiTest::find_text(std::string_view text) {
    ui_.layout_if_dirty();
    return find_first(ui_, [&](Control& c) { return c.text() == text; });
}

Control* UiTest::find_name(std::string_view name) {
    ui_.layout_if_dirty();
    return find_first(ui_, [&](Control& c) { return c.name == name; });
}

std::vector<Control*> UiTest::find_all_containing(std::string_view piece) {
    ui_.layout_if_dirty();
    std::vector<Control*> out;
    find_first(ui_, [&](Control& c) {
        if (!piece.empty() && c.text().find(piece) != std::string_view::npos) out.push_back(&c);
        // Never accepting a match makes the walk visit every visible control. An empty piece
        // collects nothing.
        return false;
    });
    return out;
}

glm::vec2 UiTest::center_of(Control* c) {
    ui_.layout_if_dirty();
    const Rect r = c->global_rect();
    return r.pos + r.size / 2.0f;
}

void UiTest::send(PointerKind kind, glm::vec2 pos) {
    last_ = pos;
    ui_.pointer({.kind = kind, .pos = pos, .touch = true});
}

void UiTest::tap(Control* c) {
    tap_at(center_of(c));
}

void UiTest::tap_at(glm::vec2 pos) {
    press_at(pos);
    release_at(pos);
    settle();
}

void UiTest::press(Control* c) {
    press_at(center_of(c));
}
void UiTest::press_at(glm::vec2 pos) {
    send(PointerKind::Down, pos);
}
void UiTest::move_to(glm::vec2 pos) {
    send(PointerKind::Move, pos);
}
void UiTest::release_at(glm::vec2 pos) {
    send(PointerKind::Up, pos);
}

void UiTest::drag(Control* c, glm::vec2 delta, int steps) {
    const glm::vec2 from = center_of(c);
    press_at(from);
    // With delta {40, 0} and 4 steps the moves land at 10, 20, 30 and 40 from the start, each
    // after a frame.
    for (int i = 1; i <= steps; ++i) {
        ui_.frame(1.0f / 60.0f);
        move_to(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    release_at(from + delta);
    settle();
}

void UiTest::long_press(Control* c, float seconds) {
    const glm::vec2 at = center_of(c);
    press_at(at);
    advance(seconds);
    release_at(at);
    settle();
}

void UiTest::advance(float seconds, float step) {
    // Whole steps, with the remainder as one last short frame.
    float left = seconds;
    // Advancing 0.04 s runs two frames of 1/60 s and one of about 0.0067 s; the threshold keeps
    // rounding dust from becoming an extra frame.
    while (left > 1e-6f) {
        const float dt = std::min(step, left);
        ui_.frame(dt);
        if (on_frame) on_frame();
        left -= dt;
    }
}

}  // namespace ui
