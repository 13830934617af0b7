#include "screens/screen.hpp"

#include "screens/main.hpp"

namespace screens {

std::string_view text(View v) {
    switch (v) {
        case View::Menu:
            return "menu";
        case View::Game:
            return "game";
        case View::Build:
            return "build";
        case View::Settings:
            return "settings";
        case View::Collection:
            return "collection";
        case View::Howto:
            return "howto";
        case View::Credits:
            return "credits";
        case View::History:
            return "history";
        case View::Stats:
            return "stats";
    }
    return "menu";
}

std::optional<View> view_from(std::string_view t) {
    for (View v : {View::Menu, View::Game, View::Build, View::Settings, View::Collection, View::Howto,
                   View::Credits, View::History, View::Stats})
        if (text(v) == t) return v;
    return std::nullopt;
}

Screen::Screen(Main& m) : main(m), kit(m.kit()) {}
Screen::~Screen() = default;

const tumbra::Run& Screen::run() const {
    return *main.run();
}

}  // namespace screens
