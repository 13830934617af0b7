#pragma once
// The collection: lifetime totals, every charm, trick and Pit Boss with whether it was found,
// and every feat with what it unlocks. Built from the profile alone.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen.hpp"

namespace screens {

class CollectionScreen : public Screen {
  public:
    using Screen::Screen;
    void build(ui::Control* area) override;

  private:
    using IconMaker = std::function<ui::Control*(ui::Control* parent, std::string_view id)>;
    using InfoMaker = std::function<std::string(std::string_view id)>;

    void _collection();
    void _totals(ui::Control* page);
    void _found_grid(ui::Control* page, const std::string& title, std::string_view kind,
                     const std::vector<std::string_view>& ids, const IconMaker& icon, const InfoMaker& info);
    void _found_tile(ui::Control* grid, std::string_view kind, std::string_view id, const IconMaker& icon,
                     const InfoMaker& info);
    void _feats(ui::Control* page);
    void _recent(ui::Control* page);
};

}  // namespace screens
