// Which class builds each screen.
#include "screens/alley/alley_screen.hpp"
#include "screens/cleared/cleared_screen.hpp"
#include "screens/collection/collection_screen.hpp"
#include "screens/credits/credits_screen.hpp"
#include "screens/end/end_screen.hpp"
#include "screens/history/history_screen.hpp"
#include "screens/howto/howto_screen.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "screens/night/night_screen.hpp"
#include "screens/pack/apply_screen.hpp"
#include "screens/pack/pack_screen.hpp"
#include "screens/play/play_screen.hpp"
#include "screens/run_build/build_screen.hpp"
#include "screens/settings/settings_screen.hpp"
#include "screens/shop/shop_screen.hpp"
#include "screens/stats/stats_screen.hpp"

namespace screens {
std::unique_ptr<Screen> make_screen(ScreenId id, Main& m) {
    switch (id) {
        case ScreenId::Menu:
            return std::make_unique<MenuScreen>(m);
        case ScreenId::Select:
            return std::make_unique<NightScreen>(m);
        case ScreenId::Play:
            return std::make_unique<PlayScreen>(m);
        case ScreenId::Cleared:
            return std::make_unique<ClearedScreen>(m);
        case ScreenId::Pack:
            return std::make_unique<PackScreen>(m);
        case ScreenId::Apply:
            return std::make_unique<ApplyScreen>(m);
        case ScreenId::Shop:
            return std::make_unique<ShopScreen>(m);
        case ScreenId::Alley:
            return std::make_unique<AlleyScreen>(m);
        case ScreenId::End:
            return std::make_unique<EndScreen>(m);
        case ScreenId::Build:
            return std::make_unique<BuildScreen>(m);
        case ScreenId::Settings:
            return std::make_unique<SettingsScreen>(m);
        case ScreenId::Collection:
            return std::make_unique<CollectionScreen>(m);
        case ScreenId::Howto:
            return std::make_unique<HowtoScreen>(m);
        case ScreenId::Credits:
            return std::make_unique<CreditsScreen>(m);
        case ScreenId::History:
            return std::make_unique<HistoryScreen>(m);
        case ScreenId::Stats:
            return std::make_unique<StatsScreen>(m);
    }
    return nullptr;
}

}  // namespace screens
