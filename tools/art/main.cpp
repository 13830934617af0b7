// tumbra-art: draws the game's pictures from their recipes and the Game Icons collection.
//   tumbra-art write assets            # (re)writes every picture
//   tumbra-art check assets            # exit status 1 when the pictures are not what the recipes draw
//   tumbra-art sheet DIR               # contact sheets of every picture at 1x and 3x into DIR
// The collection is read from TUMBRA_ICONS (a path), else from the npm package beside the tool.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "picture_set.hpp"

int main(int argc, char** argv) {
    const std::string_view command = argc == 3 ? argv[1] : "";
    if (command != "write" && command != "check" && command != "sheet") {
        std::fprintf(stderr, "usage: tumbra-art write|check|sheet DIR\n");
        return 2;
    }
    try {
        const char* from = std::getenv("TUMBRA_ICONS");
        const auto icons = art_tool::IconSet::load(from && *from ? from : TUMBRA_ICONS_JSON);
        const auto set = art_tool::draw_all(icons);
        if (command == "write") return art_tool::write_all(set, argv[2]) ? 0 : 1;
        if (command == "check") return art_tool::check_all(set, argv[2]) ? 0 : 1;
        const std::filesystem::path dir = argv[2];
        std::filesystem::create_directories(dir);
        for (int scale : {1, 3})
            if (!art_tool::contact_sheet(set, scale)
                     .write_png((dir / ("sheet_" + std::to_string(scale) + "x.png")).string()))
                return 1;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tumbra-art: %s\n", e.what());
        return 1;
    }
}
