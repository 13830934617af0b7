#pragma once
// Pictures of a run. RunChart: a bar for every Point's card, Night by Night, each against a tick
// at its target; each Night is drawn to its own scale, so a Night in the millions and the first
// one read alike. The Night a run was lost on is drawn in red. ShareBar: one bar of a small bar
// chart, filled to its share of the row.
//   auto* chart = parent->add<RunChart>(past.nights, !past.won);
#include <vector>

#include "gfx/color.hpp"
#include "gfx/draw_list.hpp"
#include "meta/run_history.hpp"
#include "ui/control.hpp"

namespace screens {

class RunChart : public ui::Control {
  public:
    RunChart(std::vector<tumbra::NightCards> nights, bool lost, float height = 104);

    // One Point: its bar (from the floor up to the card total) and the tick at its target.
    struct Bar {
        gfx::Rect bar;
        gfx::Rect target;
        bool met = false;   // the card reached the target
        bool lost = false;  // a Point of the Night the run was lost on
    };
    // The bars within an area of that size, from its top left; Night by Night, Point by Point.
    static std::vector<Bar> bars(const std::vector<tumbra::NightCards>& nights, glm::vec2 size, bool lost);
    static constexpr float LABELS = 14;  // the band of Night numbers under the bars

    glm::vec2 content_min_size() override { return {0, height_}; }
    void draw(gfx::DrawList& list, const gfx::Rect& r) override;

  private:
    std::vector<tumbra::NightCards> nights_;
    bool lost_;
    float height_;
};

class Kit;
// The chart on a dark panel, headed "NIGHT BY NIGHT" and with its key below (lower and without
// the heading when `compact`); nothing before the run's first Point is over.
void _run_chart_panel(Kit& kit, ui::Control* parent, const std::vector<tumbra::NightCards>& nights, bool lost,
                      bool compact = false);

class ShareBar : public ui::Control {
  public:
    // `part` of the row, from the left, in `part_color` over the share (wins over runs).
    ShareBar(float share, gfx::Color color, float part = 0, gfx::Color part_color = {});
    glm::vec2 content_min_size() override { return {40, 12}; }
    void draw(gfx::DrawList& list, const gfx::Rect& r) override;

  private:
    float share_, part_;
    gfx::Color color_, part_color_;
};

}  // namespace screens
