#include "ui/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace ui {

gfx::Color darkened(gfx::Color c, float amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

gfx::Color lightened(gfx::Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

namespace {
float relative_luminance(gfx::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
}  // namespace

float contrast_ratio(gfx::Color a, gfx::Color b) {
    const float la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

gfx::Color over(gfx::Color top, gfx::Color under) {
    auto mix = [&](float t, float u) { return t * top.a + u * (1 - top.a); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
}

std::vector<glm::vec2> circle_points(glm::vec2 center, float radius) {
    const int n = std::clamp(static_cast<int>(radius * 1.5f), 12, 64);
    std::vector<glm::vec2> pts;
    pts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return pts;
}

void fill_circle(gfx::DrawList& list, glm::vec2 center, float radius, gfx::Color c) {
    if (radius <= 0 || c.a <= 0) return;
    list.polygon(circle_points(center, radius), c);
}

void text_centered(gfx::DrawList& list, const std::shared_ptr<const gfx::Font>& font, std::string_view text,
                   float size, float center_x, float baseline_y, gfx::Color c) {
    if (!font || text.empty()) return;
    const float w = font->measure(text, size);
    list.text(font, std::string(text), size, {center_x - w / 2, baseline_y}, {.color = c});
}

}  // namespace ui
