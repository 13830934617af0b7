// The picture tour: one screenshot of every screen and dialog of the game in a real window at two
// phone sizes, a tablet's and a wide window's, written to SCREENSHOT_DIR for a person to look through. Every
// shot must show a picture (not one flat colour) and no build may write a layout warning. The runs behind the
// game screens are caught from the rules bot's own play, the first time each screen would show.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "rules/data/feats.hpp"
#include "screens/coach/coach.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "screens/pack/pack_screen.hpp"
#include "screens/play/play_screen.hpp"
#include "screens/shop/shop_screen.hpp"
#include "screenshot_fixture.hpp"
#include "session/set_up.hpp"
#include "sim/bot.hpp"
#include "sim/play_runs.hpp"
#include "ui/scroll_container.hpp"

namespace {

using screens::ScreenId;
using screens::View;

// The screen a saved run would show (the face application waits in front of its shop or alley).
std::string screen_of(const tumbra::Run& r) {
    const auto& s = r.s;
    if (s.phase == Phase::Shop && !s.pack.empty()) return "pack";
    if ((s.phase == Phase::Shop || s.phase == Phase::Alley) && !s.pending.empty()) return "apply";
    return std::string(tumbra::phase_word(s.phase));
}

// Saved runs, one for each screen of a game (the run end of a win and of a loss too), from the
// rules bot's runs: the first run of each seed that reaches the screen, over as many seeds as it
// takes.
const std::map<std::string, nlohmann::json>& caught_runs() {
    static const std::map<std::string, nlohmann::json> caught = [] {
        std::map<std::string, nlohmann::json> out;
        const std::set<std::string> wanted = {"select", "play",  "cleared", "shop", "pack",
                                              "apply",  "alley", "over",    "won"};
        tumbra::sim::Usage usage;
        for (tumbra::Int seed = 1; seed < 200 && out.size() < wanted.size(); ++seed) {
            tumbra::Run run;
            tumbra::sim::play_one(run, "standard", 1, seed, "standard", 0, usage,
                                  [&](const tumbra::Run& r, std::string_view, bool) {
                                      const std::string screen = screen_of(r);
                                      // A Point under way: its second turn shows a card with boxes filled.
                                      if (screen == "play" && r.s.hands > tumbra::Data::HANDS - 2) return;
                                      if (wanted.count(screen) && !out.count(screen))
                                          out[screen] = r.to_save();
                                  });
        }
        return out;
    }();
    return caught;
}

class Tour : public ScreenshotTest {
  protected:
    // Shoots the screen and checks it holds a picture: a blank screen is the dark felt alone,
    // while every screen has light text or a lit panel somewhere.
    void snap(const std::string& what) {
        const gfx::Image image = shoot(what);
        int lit = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const auto c = image.pixel(x * image.width() / 64, y * image.height() / 64);
                lit += 0.3f * c.r + 0.6f * c.g + 0.1f * c.b > 0.45f ? 1 : 0;
            }
        EXPECT_GT(lit, 20) << what << " looks blank";
    }
    // Puts a caught run in play and enters its screen anew.
    tumbra::Run& game_at(const std::string& screen) {
        const auto& runs = caught_runs();
        EXPECT_TRUE(runs.count(screen)) << "no run of the bot reached " << screen;
        session::SetUp::put(main().session(), std::make_unique<tumbra::Run>());
        if (runs.count(screen)) session::SetUp::run(main().session()).from_save(runs.at(screen));
        main().set_view(View::Menu);
        main().refresh();
        main().go(View::Game);  // saves the run, as every game screen's build does
        return session::SetUp::run(main().session());
    }
    void open_everything() {
        auto& p = session::SetUp::meta(main().session()).profile();
        for (const auto& feat : tumbra::Data::FEATS) p.comps.insert(std::string(feat.id));
        p.maxLevel = 6;
        session::SetUp::meta(main().session()).save();
    }
};

TEST_P(Tour, EveryScreenAndDialog) {
    auto& m = main();
    auto& menu = m.screen_as<screens::MenuScreen>(ScreenId::Menu).choices;
    snap("01_menu_new_player");

    m.start_tutorial();
    snap("02_tutorial_welcome");
    m.act(session::PlayPoint{});
    session::SetUp::run(m.session()).s.tstep = 8;  // hold the two 4s: the spotlight on a die
    snap("03_tutorial_spotlight");
    m.coach().end(false);

    open_everything();
    m.go(View::Menu);
    snap("04_menu");
    menu.seed_dialog = true;
    snap("05_menu_seed_dialog");
    menu.seed_dialog = false;
    menu.table_dialog = true;
    snap("06_menu_table_dialog");
    menu.table_dialog = false;
    game_at("select");
    m.go(View::Menu);
    menu.play_dialog = true;
    snap("07_menu_resume_dialog");
    menu.play_dialog = false;

    game_at("select");
    snap("08_night");
    tumbra::Run& play = game_at("play");
    snap("09_play");
    const std::string box = tumbra::sim::best_box(play).box;
    m.screen_as<screens::PlayScreen>(ScreenId::Play).choices.selected = box;
    snap("10_play_box_selected");
    m.screen_as<screens::PlayScreen>(ScreenId::Play).choices.selected.clear();
    if (auto* cell = m.marked("cell:large"))
        m._show_info("LARGE STRAIGHT", "Five numbers in a row.", cell->global_rect());
    snap("11_play_info");
    m._hide_info();

    game_at("cleared");
    snap("12_cleared");
    game_at("shop");
    snap("13_shop");
    auto& shop = m.screen_as<screens::ShopScreen>(ScreenId::Shop).choices;
    shop.shop_pick = {screens::ShopPick::Kind::Offer, 0};
    snap("14_shop_offer");
    shop.shop_pick = {};
    shop.show_card = true;
    snap("15_shop_card");
    shop.show_card = false;

    game_at("pack");
    snap("16_pack_sealed");
    m.screen_as<screens::PackScreen>(ScreenId::Pack).choices.pack_sealed = false;
    snap("17_pack_open");
    game_at("apply");
    snap("18_apply");
    game_at("alley");
    snap("19_alley");

    game_at("over");
    snap("20_end_lost");
    game_at("won");
    snap("21_end_won");
    m.go(View::Build, View::Game);
    snap("22_build");
    m.go(View::Settings, View::Build);
    snap("23_settings");
    if (m.active_scroll) {
        m.active_scroll->set_scroll_v(1e6f);
        snap("23_settings_foot");
    }
    m.go(View::Collection);
    snap("24_collection");
    m.go(View::Howto);
    snap("25_howto");

    // The play screen and the shop under the high contrast palette.
    m.session().act(session::ToggleSetting{"contrast"});
    game_at("play");
    snap("26_play_contrast");
    game_at("shop");
    snap("27_shop_contrast");
    m.session().act(session::ToggleSetting{"contrast"});

    // The largest text size.
    m.session().act(session::SetSetting{"text_size", 130});
    game_at("play");
    snap("28_play_text130");
    game_at("select");
    snap("28_night_text130");
    game_at("cleared");
    snap("28_cleared_text130");
    game_at("shop");
    snap("28_shop_text130");
    game_at("over");
    snap("28_end_lost_text130");
    game_at("won");
    snap("28_end_won_text130");
    m.go(View::Settings, View::Game);
    snap("29_settings_text130");
    m.go(View::Menu);
    snap("30_menu_text130");
    m.session().act(session::SetSetting{"text_size", 100});
}

INSTANTIATE_TEST_SUITE_P(Sizes, Tour,
                         ::testing::Values(ShotSize{390, 844, "tall"}, ShotSize{360, 640, "short"},
                                           ShotSize{768, 1024, "tablet"}, ShotSize{1280, 800, "wide"}),
                         [](const ::testing::TestParamInfo<ShotSize>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
