#pragma once
// The two edge shades of a scroll page: each shows only when there is more to see that way
// (the view scrolled more than 2 pixels down; more than 2 pixels of content below it).
#include <memory>

#include "ui/scroll_container.hpp"

namespace screens {

class ScrollShades : public ui::Control {
  public:
    explicit ScrollShades(ui::ScrollContainer* view);
    void draw(gfx::DrawList& list, const gfx::Rect& r) override;
    // Read from the view when asked, so the shades need no frame of their own.
    bool top() const;
    bool bottom() const;

  private:
    ui::ScrollContainer* view_;
    std::weak_ptr<ui::Control> weak_;
};

}  // namespace screens
