#include "screens/layout_checks.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include "dice/dice_table.hpp"
#include "ui/text_fit.hpp"

namespace screens {
namespace {

void collect(ui::Control* c, const std::string& path, float moved, std::map<std::string, std::string>& texts,
             std::map<std::string, std::pair<float, float>>& places) {
    if (!c->visible()) return;
    // Controls being scaled (pressed buttons, entrances) would report a moving place.
    if (c->scale != glm::vec2(1.0f)) return;
    const auto r = c->global_rect();
    if (r.size.x > 4 && r.size.y > 4) {
        places[path] = {r.pos.x - moved, r.size.x};
        texts[path] = LayoutChecks::first_chars(c->text());
    }
    // A control that moves its own children every frame (the dice table's tap targets follow
    // the tumbling dice) is one place; what lies inside it is motion, not layout. The table
    // places its tap targets itself even while it rests.
    if (c->processing() || dynamic_cast<const dice::DiceTable*>(c)) return;
    int i = 0;
    for (auto& child : c->children()) {
        const ui::Control& kid = *child;
        collect(child.get(), path + "/" + typeid(kid).name() + std::to_string(i++), moved, texts, places);
    }
}

std::atomic<int>& checks_switch() {
    static std::atomic<int> on = [] {
        const char* asked = std::getenv("TUMBRA_LAYOUT_CHECKS");
        if (asked && *asked) return std::strcmp(asked, "0") != 0 ? 1 : 0;
#ifdef NDEBUG
        return 0;
#else
        return 1;
#endif
    }();
    return on;
}

}  // namespace

bool LayoutChecks::enabled() {
    return checks_switch().load() != 0;
}

void LayoutChecks::enable(bool on) {
    checks_switch().store(on ? 1 : 0);
}

std::string LayoutChecks::first_chars(std::string_view text) {
    std::size_t n = std::min<std::size_t>(text.size(), 30);
    // Never cut a character in two.
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

void LayoutChecks::warn(std::string line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    warnings_.push_back(std::move(line));
}

void LayoutChecks::check_shift(const std::string& key, ui::Control* page) {
    if (!page) return;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::pair<float, float>> places;
    // What holds the page may be moved as a whole (the screen shakes): places are measured as if
    // it stood still.
    float moved = 0;
    for (const ui::Control* c = page->parent(); c; c = c->parent()) moved += c->translation.x;
    collect(page, "page", moved, texts, places);
    auto& before = last_[key];
    // The page itself moved or changed width: the window was resized or turned, and everything
    // on it moves with it. That is no shift; the new places are the ones to compare with.
    const auto page_was = before.find("page");
    const auto page_is = places.find("page");
    if (page_was != before.end() && page_is != places.end() &&
        (std::fabs(page_was->second.x - page_is->second.first) > 0.5f ||
         std::fabs(page_was->second.w - page_is->second.second) > 0.5f))
        before.clear();
    for (const auto& [path, place] : places) {
        auto it = before.find(path);
        if (it == before.end()) continue;
        const Place& old = it->second;
        // A control showing another text is another control in the same place of the tree.
        if (old.text != texts[path]) continue;
        if (std::fabs(old.x - place.first) <= 0.5f && std::fabs(old.w - place.second) <= 0.5f) continue;
        const std::string cause = "shift|" + key + "|" + path;
        if (!told_.insert(cause).second) continue;
        char buf[512];
        std::snprintf(buf, sizeof buf, "LAYOUT SHIFT on %s: %s '%s' x %d w %d -> x %d w %d", key.c_str(),
                      path.c_str(), texts[path].c_str(), static_cast<int>(old.x), static_cast<int>(old.w),
                      static_cast<int>(place.first), static_cast<int>(place.second));
        warn(buf);
    }
    before.clear();
    for (const auto& [path, place] : places) before[path] = {place.first, place.second, texts[path]};
}

void LayoutChecks::check_width(const std::string& key, ui::Control* page, float window_width) {
    if (!page) return;
    const float need = page->min_size().x;
    if (need <= window_width + 0.5f) return;
    // The chain of widest children, while each takes at least half the usable width.
    std::string chain;
    std::string end = "page";
    ui::Control* c = page;
    while (c) {
        ui::Control* widest = nullptr;
        for (auto* child : c->visible_children())
            if (!widest || child->min_size().x > widest->min_size().x) widest = child;
        if (!widest || widest->min_size().x < window_width / 2) break;
        char part[160];
        std::snprintf(part, sizeof part, "%s%s(%d)'%s'", chain.empty() ? "" : " > ", typeid(*widest).name(),
                      static_cast<int>(widest->min_size().x), first_chars(widest->text()).c_str());
        chain += part;
        end = part;
        c = widest;
    }
    if (!told_.insert("width|" + key + "|" + end).second) return;
    char buf[128];
    std::snprintf(buf, sizeof buf, "WIDTH OVERFLOW on %s: needs %d of %d. ", key.c_str(),
                  static_cast<int>(need), static_cast<int>(window_width));
    warn(buf + chain);
}

void LayoutChecks::check_text(const std::string& key, ui::Control* root) {
    for (const auto& cut : ui::clipped_texts(root)) {
        // The nearest named control says where the text is.
        const ui::Control* named = cut.control;
        while (named && named->name.empty()) named = named->parent();
        const std::string where = named ? named->name : "page";
        const std::string text = first_chars(cut.text);
        if (!told_.insert("text|" + key + "|" + where + "|" + text).second) continue;
        char buf[256];
        std::snprintf(buf, sizeof buf, "TEXT CLIPPED on %s: %s '%s' needs %dx%d, shown %dx%d", key.c_str(),
                      where.c_str(), text.c_str(), static_cast<int>(std::ceil(cut.need.x)),
                      static_cast<int>(std::ceil(cut.need.y)), static_cast<int>(cut.room.x),
                      static_cast<int>(cut.room.y));
        warn(buf);
    }
}

}  // namespace screens
