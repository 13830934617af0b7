/*
 * Draws a run's results as bars. RunChart keeps its own Nights; on each draw the static bars works
 * out the geometry from the top left of the given area, and draw shifts it by the control's
 * position, picks the colours and adds the Night numbers. Both take the floor from the area's
 * height less LABELS, so they must change together. _run_chart_panel wraps the chart with its
 * texts, while ShareBar stands alone and fills fractions of its own width.
 */
#include "screens/kit/run_chart.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "screens/kit/kit.hpp"
#include "screens/kit/kit_style.hpp"
#include "ui/shapes.hpp"

namespace screens {

RunChart::RunChart(std::vector<tumbra::NightCards> nights, bool lost, float height)
    : nights_(std::move(nights)), lost_(lost), height_(height) {
    mouse_filter = ui::MouseFilter::Ignore;
}

std::vector<RunChart::Bar> RunChart::bars(const std::vector<tumbra::NightCards>& nights, glm::vec2 size,
                                          bool lost) {
    std::vector<Bar> out;
    if (nights.empty()) return out;
    const float top = 4, floor = size.y - LABELS;
    // At least 1, so an area lower than the labels and the top margin gives no negative heights.
    const float span = std::max(1.0f, floor - top);
    const float group = size.x / static_cast<float>(nights.size());
    // Three Points a Night, centred in its share of the width, with a gap between the Nights;
    // bars stay slim when there are few Nights.
    const float slot = std::clamp(group / 3.6f, 1.0f, 22.0f);
    const float width = std::max(1.0f, slot * 0.8f);
    // Five Nights in 360 give a group of 72, slots of 20 and bars 16 wide; the inset is 6 + 2 = 8,
    // so the bars start at 8, 28 and 48 and the last ends 8 short of the next Night.
    const float inset = (group - 3 * slot) / 2 + (slot - width) / 2;
    for (std::size_t n = 0; n < nights.size(); ++n) {
        const auto& points = nights[n].points;
        // Starting at 1 keeps a Night of zeros from dividing by zero; taking totals and targets
        // together keeps both bar and tick within the span.
        std::int64_t scale = 1;
        for (const auto& p : points) scale = std::max({scale, p.total, p.target});
        const bool lost_night = lost && n + 1 == nights.size();
        for (std::size_t k = 0; k < points.size(); ++k) {
            const float x = group * static_cast<float>(n) + inset + slot * static_cast<float>(k);
            const auto height = [&](std::int64_t v) {
                return span * static_cast<float>(static_cast<double>(std::max<std::int64_t>(v, 0)) /
                                                 static_cast<double>(scale));
            };
            // At a height of 104 the floor is at 90 and the span is 86, so a total of 300 in a
            // Night whose largest value is 600 stands 43 high.
            const float h = height(points[k].total), t = height(points[k].target);
            out.push_back({{{x, floor - h}, {width, h}},
                           {{x - 1, floor - t - 1}, {width + 2, 2}},
                           points[k].total >= points[k].target,
                           lost_night});
        }
    }
    return out;
}

void RunChart::draw(gfx::DrawList& list, const gfx::Rect& r) {
    const float floor = r.pos.y + r.size.y - LABELS;
    list.rect({{r.pos.x, floor}, {r.size.x, 1}}, BRASS_LINE);
    for (const Bar& b : bars(nights_, r.size, lost_)) {
        // Losing is asked first, so the lost Night has one colour throughout, even for Points that
        // met their target.
        const Color fill = b.lost ? BOSS_CHIP : b.met ? OK_GREEN : MUTED;
        list.rect({r.pos + b.bar.pos, b.bar.size}, fill);
        list.rect({r.pos + b.target.pos, b.target.size}, GOLD);
    }
    // The Night numbers, fewer of them where they would crowd.
    const auto font = font_for(T_S);
    // Without Nights the division below would be by zero; without a font the bars stand
    // unlabelled.
    if (!font || nights_.empty()) return;
    const float group = r.size.x / static_cast<float>(nights_.size());
    // At 360 wide, 26 Nights get about 13.8 each, so every second one is numbered, from the first;
    // the lost Night keeps its number regardless.
    const std::size_t every = group < 14 ? 2 : 1;
    for (std::size_t n = 0; n < nights_.size(); ++n) {
        const bool lost_night = lost_ && n + 1 == nights_.size();
        if (n % every != 0 && !lost_night) continue;
        const std::string label = (lost_night ? "✕" : "") + std::to_string(nights_[n].night);
        ui::text_centered(list, font, label, T_S, r.pos.x + group * (static_cast<float>(n) + 0.5f),
                          r.pos.y + r.size.y - 2, lost_night ? BOSS_TITLE : MUTED);
    }
}

void _run_chart_panel(Kit& kit, ui::Control* parent, const std::vector<tumbra::NightCards>& nights, bool lost,
                      bool compact) {
    if (nights.empty()) return;
    auto* panel = kit._panel(parent, "dark");
    panel->name = "run_chart";
    auto* box = kit._vbox(panel, 2);
    if (!compact) kit._label(box, "NIGHT BY NIGHT", T_S, MUTED, ui::Align::Center);
    box->add<RunChart>(nights, lost, compact ? 60.0f : 104.0f)->size_flags_h = ui::EXPAND_FILL;
    kit._label(box,
               lost ? "Card after each Point · gold: its target · red: the Night lost"
                    : "Card after each Point · gold: its target",
               T_S, MUTED, ui::Align::Center)
        ->set_ellipsis(true);
}

ShareBar::ShareBar(float share, gfx::Color color, float part, gfx::Color part_color)
    : share_(std::clamp(share, 0.0f, 1.0f)),
      part_(std::clamp(part, 0.0f, 1.0f)),
      color_(color),
      part_color_(part_color) {
    mouse_filter = ui::MouseFilter::Ignore;
}

void ShareBar::draw(gfx::DrawList& list, const gfx::Rect& r) {
    list.rect(r, ui::darkened(color_, 0.75f));
    const auto fill = [&](float share, gfx::Color c) {
        // A tiny share still shows as a sliver 2 wide, while zero draws nothing.
        if (share > 0) list.rect({r.pos, {std::max(2.0f, r.size.x * share), r.size.y}}, c);
    };
    fill(share_, color_);
    // Drawn last, so it covers the share. Both are fractions of the whole row: at 40 wide, 0.6 and
    // 0.25 fill 24 and 10.
    fill(part_, part_color_);
}

}  // namespace screens
