// The screens: one line each, with the id the code names it by, its text (the screen bot's
// tallies, the layout checks), the class that builds it, the run's phases it shows and the view
// it shows. The compiler checks that the lines follow the ids' order, that every id has one and
// that every view but the game has one.
#include <array>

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
namespace {

struct ScreenRow {
    ScreenId id;
    std::string_view text;
    std::unique_ptr<Screen> (*make)(Main&);
    std::optional<tumbra::Phase> phase, other_phase;  // the run's phases it shows
    std::optional<View> view;                         // the view it shows
};

template <class T>
std::unique_ptr<Screen> make(Main& m) {
    return std::make_unique<T>(m);
}

constexpr std::array SCREENS{
    ScreenRow{ScreenId::Menu, "menu", make<MenuScreen>, {}, {}, View::Menu},
    ScreenRow{ScreenId::Select, "select", make<NightScreen>, tumbra::Phase::Select, {}, {}},
    ScreenRow{ScreenId::Play, "play", make<PlayScreen>, tumbra::Phase::Play, {}, {}},
    ScreenRow{ScreenId::Cleared, "cleared", make<ClearedScreen>, tumbra::Phase::Cleared, {}, {}},
    ScreenRow{ScreenId::Pack, "pack", make<PackScreen>, {}, {}, {}},     // in the shop, while a pack is open
    ScreenRow{ScreenId::Apply, "apply", make<ApplyScreen>, {}, {}, {}},  // while a face waits to be applied
    ScreenRow{ScreenId::Shop, "shop", make<ShopScreen>, tumbra::Phase::Shop, {}, {}},
    ScreenRow{ScreenId::Alley, "alley", make<AlleyScreen>, tumbra::Phase::Alley, {}, {}},
    ScreenRow{ScreenId::End, "end", make<EndScreen>, tumbra::Phase::Over, tumbra::Phase::Won, {}},
    ScreenRow{ScreenId::Build, "build", make<BuildScreen>, {}, {}, View::Build},
    ScreenRow{ScreenId::Settings, "settings", make<SettingsScreen>, {}, {}, View::Settings},
    ScreenRow{ScreenId::Collection, "collection", make<CollectionScreen>, {}, {}, View::Collection},
    ScreenRow{ScreenId::Howto, "howto", make<HowtoScreen>, {}, {}, View::Howto},
    ScreenRow{ScreenId::Credits, "credits", make<CreditsScreen>, {}, {}, View::Credits},
    ScreenRow{ScreenId::History, "history", make<HistoryScreen>, {}, {}, View::History},
    ScreenRow{ScreenId::Stats, "stats", make<StatsScreen>, {}, {}, View::Stats},
};

constexpr bool in_id_order() {
    for (std::size_t i = 0; i < SCREENS.size(); ++i)
        if (static_cast<std::size_t>(SCREENS[i].id) != i) return false;
    return true;
}
static_assert(in_id_order(), "the table's lines follow the ids' order");
static_assert(static_cast<std::size_t>(ScreenId::Stats) + 1 == SCREENS.size(), "every id has its line");

constexpr int lines_of(View v) {
    int n = 0;
    for (const ScreenRow& r : SCREENS) n += r.view == v ? 1 : 0;
    return n;
}
constexpr bool every_view_has_one_line() {
    for (int v = 0; v <= static_cast<int>(View::Stats); ++v)
        if (lines_of(static_cast<View>(v)) != (static_cast<View>(v) == View::Game ? 0 : 1)) return false;
    return true;
}
static_assert(every_view_has_one_line(), "every view but the game's is one screen's line");

const ScreenRow& row(ScreenId id) {
    return SCREENS[static_cast<std::size_t>(id)];
}

}  // namespace

std::string_view text(ScreenId id) {
    return row(id).text;
}

std::string_view text(View v) {
    const std::optional<ScreenId> id = screen_for_view(v);
    return id ? text(*id) : "game";
}

std::optional<View> view_from(std::string_view t) {
    for (int v = 0; v <= static_cast<int>(View::Stats); ++v)
        if (text(static_cast<View>(v)) == t) return static_cast<View>(v);
    return std::nullopt;
}

std::optional<ScreenId> screen_for_view(View v) {
    for (const ScreenRow& r : SCREENS)
        if (r.view == v) return r.id;
    return std::nullopt;
}

std::optional<ScreenId> screen_for_phase(tumbra::Phase phase) {
    for (const ScreenRow& r : SCREENS)
        if (r.phase == phase || r.other_phase == phase) return r.id;
    return std::nullopt;
}

int screen_count() {
    return static_cast<int>(SCREENS.size());
}

std::unique_ptr<Screen> make_screen(ScreenId id, Main& m) {
    return row(id).make(m);
}

}  // namespace screens
