// Which class builds each screen. A new screen replaces its placeholder line here.
#include "screens/collection/collection_screen.hpp"
#include "screens/end/end_screen.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "screens/night/night_screen.hpp"
#include "screens/pack/apply_screen.hpp"
#include "screens/pack/pack_screen.hpp"
#include "screens/placeholder/placeholder_screen.hpp"
#include "screens/run_build/build_screen.hpp"
#include "screens/settings/settings_screen.hpp"
#include "screens/shop/shop_screen.hpp"

namespace screens {
namespace {

std::unique_ptr<Screen> placeholder(Main& m, std::string title, std::string back_text,
                                    std::function<void()> back) {
    return std::make_unique<PlaceholderScreen>(m, std::move(title), std::move(back_text), std::move(back));
}

}  // namespace

std::unique_ptr<Screen> make_screen(ScreenId id, Main& m) {
    auto to_menu = [&m] { m.go(View::Menu); };
    switch (id) {
        case ScreenId::Menu:
            return std::make_unique<MenuScreen>(m);
        case ScreenId::Select:
            return std::make_unique<NightScreen>(m);
        case ScreenId::Play:
            return placeholder(m, "PLAY", "MENU", to_menu);
        case ScreenId::Cleared:
            return placeholder(m, "POINT CLEARED", "MENU", to_menu);
        case ScreenId::Pack:
            return std::make_unique<PackScreen>(m);
        case ScreenId::Apply:
            return std::make_unique<ApplyScreen>(m);
        case ScreenId::Shop:
            return std::make_unique<ShopScreen>(m);
        case ScreenId::Alley:
            return placeholder(m, "BACK ALLEY", "MENU", to_menu);
        case ScreenId::End:
            return std::make_unique<EndScreen>(m);
        case ScreenId::Build:
            return std::make_unique<BuildScreen>(m);
        case ScreenId::Settings:
            return std::make_unique<SettingsScreen>(m);
        case ScreenId::Collection:
            return std::make_unique<CollectionScreen>(m);
        case ScreenId::Howto:
            return placeholder(m, "HOW TO PLAY", "BACK", [&m] { m.go_back(); });
    }
    return nullptr;
}

}  // namespace screens
