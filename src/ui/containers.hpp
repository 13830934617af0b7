#pragma once
// Containers place their children; each child's size flags and stretch ratio say how.
//   auto* col = page->add<ui::VBox>(6);                   // vertical stack, 6 px between
//   auto* row = col->add<ui::HBox>(6);
//   auto* m = col->add<ui::MarginBox>(8, 8, 8, 8);
//   auto* c = col->add<ui::CenterBox>();
//   auto* panel = col->add<ui::Panel>(ui::StyleBox::flat(gfx::hex(0x12301f)));
//   auto* grid = col->add<ui::Grid>(3, 4, 4);             // 3 columns
#include <vector>

#include "ui/control.hpp"
#include "ui/style_box.hpp"

namespace ui {

// One slot of a row of space to share: its minimum, whether it expands, its stretch ratio.
struct Slot {
    float min = 0;
    bool expand = false;
    float ratio = 1;
};
// The sizes of the slots in `length`: the space beyond the minimums goes to the expanding slots
// in proportion to their ratios; a slot whose share would fall below its minimum keeps its
// minimum and leaves the sharing, which is then redone. Fractions of pixels are carried so the
// sizes add up exactly. `stretched` tells whether any slot expanded.
std::vector<float> share_space(const std::vector<Slot>& slots, float length, bool* stretched = nullptr);

class BoxContainer : public Control {
  public:
    BoxContainer(bool vertical, float separation);
    void set_separation(float s);
    float separation() const { return separation_; }
    // Where the children sit when none expands.
    void set_alignment(Align a);

    glm::vec2 content_min_size() override;
    void layout_children() override;

  private:
    bool vertical_;
    float separation_;
    Align alignment_ = Align::Begin;
};

class VBox : public BoxContainer {
  public:
    explicit VBox(float separation = 4) : BoxContainer(true, separation) {}
};
class HBox : public BoxContainer {
  public:
    explicit HBox(float separation = 4) : BoxContainer(false, separation) {}
};

class MarginBox : public Control {
  public:
    MarginBox(float left = 0, float top = 0, float right = 0, float bottom = 0);
    void set_margins(float left, float top, float right, float bottom);
    glm::vec4 margins() const { return margins_; }
    glm::vec2 content_min_size() override;
    void layout_children() override;

  private:
    glm::vec4 margins_;
};

class CenterBox : public Control {
  public:
    CenterBox();
    glm::vec2 content_min_size() override;
    void layout_children() override;
};

// A container drawn with a style box, its children in the box's content rectangle.
class Panel : public Control {
  public:
    explicit Panel(StyleBox style = {});
    void set_style(StyleBox s);
    const StyleBox& style() const { return style_; }
    glm::vec2 content_min_size() override;
    void layout_children() override;
    void draw(gfx::DrawList& list, const Rect& r) override;

  private:
    StyleBox style_;
};

// Children in rows of `columns` cells; a column is as wide as its widest minimum, a row as high
// as its tallest; columns (rows) holding an expanding child share the free width (height).
class Grid : public Control {
  public:
    explicit Grid(int columns = 1, float h_separation = 4, float v_separation = 4);
    void set_columns(int n);
    glm::vec2 content_min_size() override;
    void layout_children() override;

  private:
    struct Lines {
        std::vector<Slot> cols, rows;
    };
    Lines measure();
    int columns_;
    float h_sep_, v_sep_;
};

}  // namespace ui
