// tumbra-sounds: renders the game's sound effects and music from their recipes.
//   tumbra-sounds write assets/audio    # (re)writes every file
//   tumbra-sounds check assets/audio    # exit status 1 when the files are not what the recipes make
#include <cstdio>
#include <string_view>

#include "sound_set.hpp"

int main(int argc, char** argv) {
    const std::string_view command = argc == 3 ? argv[1] : "";
    if (command != "write" && command != "check") {
        std::fprintf(stderr, "usage: tumbra-sounds write|check DIR\n");
        return 2;
    }
    const auto set = sounds::render_set();
    const bool ok = command == "write" ? sounds::write_set(set, argv[2]) : sounds::check_set(set, argv[2]);
    return ok ? 0 : 1;
}
