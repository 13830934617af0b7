/*
 * Joins rasterising and painting into the two building blocks the recipes share, and gathers the
 * groups into one list.
 */
#include "recipe.hpp"

#include "raster.hpp"

namespace art_tool {

gfx::Image sticker(const IconSet& icons, const std::string& icon, int w, int h, const Ramp& ramp,
                   int quarter_turns) {
    gfx::Image img(w, h);
    // One pixel is left on each side for the outline: a 32 × 32 picture gets a size of 30 at (1,
    // 1).
    const int size = std::min(w, h) - 2;
    stamp(img, icons, icon, (w - size) / 2, (h - size) / 2, size, ramp, quarter_turns);
    return img;
}

void stamp(gfx::Image& img, const IconSet& icons, const std::string& icon, int x, int y, int size,
           const Ramp& ramp, int quarter_turns) {
    paint(img,
          icon_mask(icons, icon, img.width(), img.height(),
                    {.x = x, .y = y, .size = size, .quarter_turns = quarter_turns}),
          ramp);
}

const std::vector<Recipe>& recipes() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Recipe> all = [] {
        std::vector<Recipe> out;
        add_catalogue_recipes(out);
        add_frame_recipes(out);
        add_ui_recipes(out);
        return out;
    }();
    return all;
}

}  // namespace art_tool
