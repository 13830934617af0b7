// The collection and the settings: what a profile shows, the tiles' toasts, and settings that
// are saved, read back after a restart and take effect.
#include "analytics/analytics.hpp"
#include "rules/data.hpp"
#include "screen_fixture.hpp"

namespace {

class CollectionTest : public ScreenTest {
  protected:
    void open(screens::View v) {
        game->go(v);
        driver->advance(0.5f);
    }
    // The first charm that a feat keeps locked, and one that is open from the start.
    std::string locked_charm() const {
        for (const auto& c : tumbra::Data::RELICS)
            if (!meta->unlocked("charm:" + std::string(c.id)) &&
                tumbra::Meta::feat_for("charm:" + std::string(c.id)))
                return std::string(c.id);
        return "";
    }
    std::string open_charm() const {
        for (const auto& c : tumbra::Data::RELICS)
            if (!c.retired && meta->unlocked("charm:" + std::string(c.id))) return std::string(c.id);
        return "";
    }
};

TEST_F(CollectionTest, ANewProfileHasFoundNothing) {
    open(screens::View::Collection);
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Collection);
    EXPECT_FALSE(shows_containing("BEST BOX EVER"));
    EXPECT_TRUE(shows("COMPS  0/" + std::to_string(tumbra::Data::FEATS.size())));
    EXPECT_TRUE(shows("TRICKS  0/" + std::to_string(tumbra::Data::TRICKS.size())));
    EXPECT_TRUE(shows("PIT BOSSES BEATEN  0/" + std::to_string(tumbra::Data::BOSSES.size())));
    for (const char* caption : {"RUNS", "WINS", "BEST NIGHT", "NIGHTS", "TUMBRA!", "PERFECT"})
        EXPECT_TRUE(shows(caption)) << caption;
}

TEST_F(CollectionTest, TilesTellWhatIsFoundLockedOrNotFoundYet) {
    const std::string locked = locked_charm(), plain = open_charm();
    ASSERT_FALSE(locked.empty());
    ASSERT_FALSE(plain.empty());
    const auto* feat = tumbra::Meta::feat_for("charm:" + locked);
    open(screens::View::Collection);
    tap("charm:" + locked);
    EXPECT_TRUE(shows("Locked · " + std::string(feat->desc) + " to unlock"));
    tap("charm:" + plain);
    EXPECT_TRUE(shows("Not found yet"));

    meta->discover("charm", plain);
    meta->profile().totals.best = 4321;
    meta->profile().totals.bestName = "Chance";
    game->refresh();
    const auto* c = tumbra::Data::relic(plain);
    tap("charm:" + plain);
    EXPECT_TRUE(shows(std::string(c->name) + " · " + std::string(c->desc)));
    EXPECT_TRUE(shows("BEST BOX EVER  4,321 · Chance"));
}

TEST_F(CollectionTest, ARetiredCharmShowsOnlyOnceFound) {
    const tumbra::Data::Charm* retired = nullptr;
    for (const auto& c : tumbra::Data::RELICS)
        if (c.retired) retired = &c;
    ASSERT_NE(retired, nullptr);
    const std::string name = "charm:" + std::string(retired->id);
    open(screens::View::Collection);
    EXPECT_EQ(named(name), nullptr);
    meta->discover("charm", retired->id);
    game->refresh();
    EXPECT_NE(named(name), nullptr);
}

using SettingsTest = CollectionTest;

TEST_F(SettingsTest, EverySettingIsSavedAndReadBackAfterARestart) {
    for (const tumbra::Setting& key : tumbra::SETTINGS) {
        SCOPED_TRACE(key.key);
        const bool before = meta->setting(key);
        open(screens::View::Settings);
        EXPECT_TRUE(shows(before ? "ON" : "OFF"));
        tap("setting:" + std::string(key.key));
        EXPECT_EQ(meta->setting(key), !before);
        restart();
        EXPECT_EQ(meta->setting(key), !before);
    }
}

TEST_F(SettingsTest, RetroChangesTheScreenFinishAtOnce) {
    open(screens::View::Settings);
    EXPECT_EQ(std::get<float>(*game->finishing_material().get("scanlines")), 0.0f);
    tap("setting:retro");
    EXPECT_GT(std::get<float>(*game->finishing_material().get("scanlines")), 0.0f);
}

TEST_F(SettingsTest, MusicOffStopsTheTrackAtTheNextRebuild) {
    open(screens::View::Settings);
    sound->play_music("music_menu");
    tap("setting:music");
    EXPECT_EQ(sound->music_name(), "");
    tap("setting:music");
    EXPECT_EQ(sound->music_name(), "music_menu");
}

TEST_F(SettingsTest, SoundOffSilencesEveryEffect) {
    open(screens::View::Settings);
    tap("setting:sound");
    EXPECT_FALSE(sound->sfx("score"));
    EXPECT_FALSE(sound->sfx("click"));
}

// An HTTP client that only counts what it is asked to send.
class CountingHttp : public tumbra::HttpClient {
  public:
    explicit CountingHttp(int& posts) : posts_(posts) {}
    bool post(const tumbra::HttpRequest&, tumbra::HttpDone) override { return ++posts_, true; }
    void poll() override {}

  private:
    int& posts_;
};

TEST_F(SettingsTest, StatsOffQueuesNoUsageEvent) {
    int posts = 0;
    tumbra::AnalyticsSources sources;
    sources.stats_on = [this] { return meta->setting("stats"); };
    tumbra::AnalyticsConfig config{
        .umami_url = "https://stats.example.org", .website_id = "id", .host = "h", .version = "1"};
    tumbra::Analytics stats(config, sources, std::make_unique<CountingHttp>(posts));
    const auto queued = stats.queued() + static_cast<std::size_t>(stats.busy());
    open(screens::View::Settings);
    tap("setting:stats");
    stats.event("run_start");
    EXPECT_EQ(stats.queued() + static_cast<std::size_t>(stats.busy()), queued);
}

TEST_F(SettingsTest, BackReturnsToWhereTheSettingsWereOpened) {
    open(screens::View::Settings);
    tap("BACK");
    EXPECT_EQ(game->screen_id(), screens::ScreenId::Menu);
}

}  // namespace
