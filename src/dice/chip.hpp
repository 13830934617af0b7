#pragma once
// Chip: a round casino chip with an optional short label, drawn from circles; it ignores the
// pointer. Its minimum size is size × size.
//   row->add<dice::Chip>(gfx::hex(0x3a7bd5), "2", 28);
#include <string>

#include "ui/control.hpp"

namespace dice {

class Chip : public ui::Control {
  public:
    explicit Chip(gfx::Color color = gfx::hex(0x3fa66b), std::string label = "", float size = 40);

    gfx::Color color;
    std::string label;
    std::string_view text() const override { return label; }
    void draw(gfx::DrawList& list, const ui::Rect& r) override;
};

}  // namespace dice
