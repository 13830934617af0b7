#pragma once
// One recipe per picture the game looks up: where it goes under assets/, its size, the icon it
// is drawn from and how.
//   for (const auto& r : art_tool::recipes()) r.draw(icons).write_png(dir / r.path);
#include <functional>
#include <string>
#include <vector>

#include "gfx/image.hpp"
#include "icon_set.hpp"
#include "look.hpp"

namespace art_tool {

// The pictures that name one thing of the game (a charm, a boss...): no two share an icon.
enum class Kind { Named, Other };

struct Recipe {
    std::string path;  // relative to assets/
    int w = 0, h = 0;
    std::string icon;  // the collection's icon the picture shows, "" for a drawn one
    Kind kind = Kind::Other;
    std::function<gfx::Image(const IconSet&)> draw;
};

const std::vector<Recipe>& recipes();

// The groups, each in its own file.
void add_catalogue_recipes(std::vector<Recipe>& out);
void add_frame_recipes(std::vector<Recipe>& out);
void add_ui_recipes(std::vector<Recipe>& out);

// Building blocks shared by the groups.
// The icon alone in its ramp, filling the picture but for its outline.
gfx::Image sticker(const IconSet& icons, const std::string& icon, int w, int h, const Ramp& ramp,
                   int quarter_turns = 0);
// The icon drawn into the square (x, y, size) of an image already holding a backdrop.
void stamp(gfx::Image& img, const IconSet& icons, const std::string& icon, int x, int y, int size,
           const Ramp& ramp, int quarter_turns = 0);

}  // namespace art_tool
