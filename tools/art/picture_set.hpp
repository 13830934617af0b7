#pragma once
// Every picture of the game, drawn from its recipe, and what is done with the lot: written under
// assets/, checked against the files there, or laid out on a contact sheet.
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/image.hpp"
#include "icon_set.hpp"

namespace art_tool {

struct Drawn {
    std::string path;
    gfx::Image image;
};

// Throws UnknownIcon when a recipe names an icon the collection lacks.
std::vector<Drawn> draw_all(const IconSet& icons);
bool write_all(const std::vector<Drawn>& set, const std::filesystem::path& assets);
// True when every picture under `assets` is the one its recipe draws, pixel for pixel, and no
// picture is there that no recipe draws; names each one that is not on stderr.
bool check_all(const std::vector<Drawn>& set, const std::filesystem::path& assets);
// Every picture at `scale` pixels a pixel, in rows on a dark ground.
gfx::Image contact_sheet(const std::vector<Drawn>& set, int scale);

}  // namespace art_tool
