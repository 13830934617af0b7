/*
 * Compares what the game shows with what can be tapped, and what its storage holds with what it
 * has in memory. after_action runs the tap and storage checks and stops at the first fault;
 * layout_faults separately gathers new layout warnings and a control outside the window. Both
 * screen checks go through walk. Two things last between calls: the count of warnings already
 * handed out and the damaged texts not yet found aside.
 */
#include "sim/screen_checks.hpp"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "meta/profile.hpp"
#include "ui/button.hpp"
#include "ui/scroll_container.hpp"

namespace tumbra::sim {
namespace {

constexpr float SLACK = 1.0f;  // pixels a control may pass the window's edge by rounding

// Every visible control of every layer, with whether it lies inside a clipping parent (a scroll
// page's content may lie beyond the window; the page itself may not).
void walk(ui::Ui& ui, const std::function<void(ui::Control*, bool clipped)>& visit) {
    // `clipped` speaks of the ancestors only: a scroll container is visited with the value it was
    // given, and its children get true. A hidden control ends its branch. A visitor cannot stop
    // the walk, so the callers keep a flag of their own.
    std::function<void(ui::Control*, bool)> go = [&](ui::Control* c, bool clipped) {
        if (!c->visible()) return;
        visit(c, clipped);
        const bool clips = clipped || c->clip_contents || dynamic_cast<ui::ScrollContainer*>(c);
        for (const auto& child : c->children()) go(child.get(), clips);
    };
    for (const auto& [index, layer] : ui.layers()) go(layer.get(), false);
}

// The space and quote before the text matter: same_cause in screen_runs.cpp compares faults only
// up to there.
std::string describe(ui::Control* c) {
    return (c->name.empty() ? "a control" : c->name) + " '" + std::string(c->text()) + "'";
}

}  // namespace

std::string ScreenChecks::after_action() {
    for (auto check : {&ScreenChecks::way_on, &ScreenChecks::run_on_disk, &ScreenChecks::profile_on_disk,
                       &ScreenChecks::kept_aside}) {
        std::string fault = (this->*check)();
        if (!fault.empty()) return fault;
    }
    return "";
}

ScreenChecks::Snapshot ScreenChecks::snapshot() {
    auto& main = game_.main();
    return {main.screen_key(), main.run() ? std::optional<S>(main.run()->s) : std::nullopt};
}

// An enabled button that a tap at its centre reaches.
std::string ScreenChecks::way_on() {
    ui::Ui& ui = game_.driver().ui();
    const glm::vec2 w = ui.window_size();
    bool found = false;
    walk(ui, [&](ui::Control* c, bool) {
        auto* b = dynamic_cast<ui::Button*>(c);
        if (found || !b || b->disabled()) return;
        const gfx::Rect r = b->global_rect();
        const glm::vec2 at = r.pos + r.size / 2.0f;
        if (r.size.x < 4 || r.size.y < 4 || at.x < 0 || at.y < 0 || at.x > w.x || at.y > w.y) return;
        ui::Control* hit = ui.hit(at);
        // A hit on a control inside the button counts like one on the button itself; a hit on
        // another control, or none, leaves the search going.
        found = hit && (hit == b || b->is_ancestor_of(hit));
    });
    return found ? "" : "no way on: no enabled button can be tapped on " + game_.main().screen_key();
}

std::string ScreenChecks::inside_window() {
    ui::Ui& ui = game_.driver().ui();
    const glm::vec2 w = ui.window_size();
    std::string fault;
    walk(ui, [&](ui::Control* c, bool clipped) {
        if (!fault.empty() || clipped || c->parent() == nullptr) return;
        const gfx::Rect r = c->global_rect();
        if (r.size.x < 1 || r.size.y < 1) return;
        // In a window 320 wide, a control at x 300 may be 21 wide, since 321 does not pass 320 +
        // SLACK; at 22 it is a fault.
        if (r.pos.x < -SLACK || r.pos.y < -SLACK || r.pos.x + r.size.x > w.x + SLACK ||
            r.pos.y + r.size.y > w.y + SLACK)
            fault = "OUTSIDE THE WINDOW on " + game_.main().screen_key() + ": " + describe(c) + " x " +
                    std::to_string(r.pos.x) + " y " + std::to_string(r.pos.y) + " w " +
                    std::to_string(r.size.x) + " h " + std::to_string(r.size.y);
    });
    return fault;
}

std::vector<std::string> ScreenChecks::layout_faults() {
    const auto& warnings = game_.main().layout_checks().warnings();
    // Starts at the first warning not handed out before: with 3 seen and 5 written, the last two
    // are copied. The min keeps the start within the list should it be shorter than the count.
    std::vector<std::string> out(
        warnings.begin() + static_cast<std::ptrdiff_t>(std::min(warnings_seen_, warnings.size())),
        warnings.end());
    warnings_seen_ = warnings.size();
    // No count stands behind this fault, so it comes back at each call while the control stays
    // outside.
    if (std::string outside = inside_window(); !outside.empty()) out.push_back(std::move(outside));
    return out;
}

std::string ScreenChecks::run_on_disk() {
    auto& main = game_.main();
    if (!main.run() || main.run()->s.tutorial.value_or(false)) return "";
    const auto& files = game_.storage.files;
    const auto file = files.find(std::string(Meta::RUN_FILE));
    // A lost run keeps its end on disk until its end screen is left.
    if (main.run()->s.phase == Phase::Over && !game_.meta().keeps_end_file(*main.run()))
        return file == files.end() ? "" : "a lost run left is still in run.json";
    if (file == files.end()) return "the run in progress is not in run.json";
    // The game writes the run as its saved text, which keeps the order boxes were first filled in.
    const std::string memory = main.run()->save_text();
    // Compared as text, so a different key order is a fault too, though the diff below, which
    // works on sorted keys, is then empty.
    if (file->second == memory) return "";
    // With exceptions off, a file that is not JSON gives a discarded value instead of throwing.
    const auto saved = nlohmann::json::parse(file->second, nullptr, false);
    return "run.json differs from the run in memory on " + main.screen_key() + ": " +
           nlohmann::json::diff(saved, nlohmann::json::parse(memory, nullptr, false)).dump();
}

std::string ScreenChecks::profile_on_disk() {
    const auto& files = game_.storage.files;
    const auto file = files.find(std::string(Meta::PROFILE_FILE));
    if (file == files.end()) return "";
    const auto damage = damaged_.find(file->first);
    if (damage != damaged_.end() && damage->second == file->second) return "";  // not written over yet
    const ProfileRead read = read_profile_text(file->second);
    if (!read.readable || read.dropped) return "meta.json does not read back whole";
    return read.profile == game_.meta().profile() ? "" : "meta.json differs from the profile in memory";
}

// A damaged file, once replaced or removed, waits aside under "<name>.unreadable.1".
std::string ScreenChecks::kept_aside() {
    const auto& files = game_.storage.files;
    for (auto it = damaged_.begin(); it != damaged_.end();) {
        const auto now = files.find(it->first);
        if (now != files.end() && now->second == it->second) {
            ++it;
            continue;
        }
        const auto aside = files.find(it->first + ".unreadable.1");
        if (aside == files.end() || aside->second != it->second)
            return "the damaged " + it->first + " was not kept aside";
        // The entry is settled and not looked at again; erase returns the next one, so there is no
        // ++it here. An entry that fails above stays in the map.
        it = damaged_.erase(it);
    }
    return "";
}

}  // namespace tumbra::sim
