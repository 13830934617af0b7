// The collection and the settings: what a profile shows, the tiles' toasts, and settings that
// are saved, read back after a restart and take effect.
#include <algorithm>
#include <cmath>

#include "analytics/analytics.hpp"
#include "art/art.hpp"
#include "rules/data.hpp"
#include "screen_fixture.hpp"
#include "screens/kit/kit_style.hpp"
#include "ui/label.hpp"
#include "ui/scroll_container.hpp"
#include "ui/slider.hpp"
#include "ui/widgets.hpp"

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

// Toasts go by in seconds: the collection keeps the last twenty, newest first, with their time,
// and the toast itself stands clear of the header at the foot of the window.
TEST_F(CollectionTest, RecentKeepsTheLastTwentyToasts) {
    for (int i = 1; i <= 22; ++i) game->toast("Toast number " + std::to_string(i));
    const auto toast = driver->find_name("toast")->global_rect();
    EXPECT_GT(toast.pos.y, size_.y / 2);
    EXPECT_LE(toast.end().y, size_.y);
    open(screens::View::Collection);
    EXPECT_TRUE(shows("RECENT"));
    EXPECT_EQ(driver->find_all_containing("Toast number ").size() - 1, 20u);  // and the toast itself
    EXPECT_FALSE(shows("Toast number 2"));
    EXPECT_TRUE(shows("Toast number 3"));
    ASSERT_EQ(game->recent_toasts.size(), 20u);
    EXPECT_EQ(game->recent_toasts.front().text, "Toast number 22");
    EXPECT_EQ(game->recent_toasts.front().when.size(), 5u);  // "21:07"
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

// The textures drawn inside a control and the texts it shows.
void contents(ui::Control* c, std::vector<const gfx::Texture*>& pictures, std::vector<std::string>& texts) {
    if (auto* t = dynamic_cast<ui::TextureRect*>(c); t && t->texture())
        pictures.push_back(t->texture().get());
    if (!c->text().empty()) texts.emplace_back(c->text());
    for (auto& child : c->children()) contents(child.get(), pictures, texts);
}

TEST_F(CollectionTest, AnUndiscoveredCharmIsItsPictureInOneColourAFoundOneItsPictureAndName) {
    const std::string id = open_charm();
    auto picture = art::art().tex("relics/" + id + ".png");
    if (!picture) GTEST_SKIP() << "the charm pictures are not in this build";
    open(screens::View::Collection);
    std::vector<const gfx::Texture*> pictures;
    std::vector<std::string> texts;
    contents(named("charm:" + id), pictures, texts);
    ASSERT_EQ(pictures.size(), 1u);  // no frame, no family tab: only the shape
    const gfx::Image& shape = pictures[0]->image();
    ASSERT_EQ(shape.width(), picture->width());
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            const bool covered = picture->image().pixel(x, y).a >= 0.5f;
            ASSERT_EQ(shape.pixel(x, y), covered ? gfx::WHITE : gfx::TRANSPARENT) << x << "," << y;
        }
    const std::string name(tumbra::Data::relic(id)->name);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 0);

    meta->discover("charm", id);
    game->refresh();
    pictures.clear();
    texts.clear();
    contents(named("charm:" + id), pictures, texts);
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), picture.get()), pictures.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 1);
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

class SettingsTest : public CollectionTest {
  protected:
    void reveal(std::string_view name) {
        ui::Control* c = named(name);
        ASSERT_NE(c, nullptr) << "nothing is named " << name;
        if (ScreenTest::reveal(c)) driver->advance(0.1f);
    }
    void tap_setting_contrast() {
        open(screens::View::Settings);
        tap("setting:contrast");
        EXPECT_TRUE(meta->setting("contrast"));
    }
};

TEST_F(SettingsTest, CreditsOpenFromTheSettingsAndTheHowToAndReturnThere) {
    for (const screens::View from : {screens::View::Settings, screens::View::Howto}) {
        open(from);
        const auto came_from = game->screen_id();
        // The how-to's button is at the foot of its page.
        for (ui::Control* c = text("CREDITS"); c; c = c->parent())
            if (auto* scroll = dynamic_cast<ui::ScrollContainer*>(c)) scroll->set_scroll_v(1e6f);
        driver->advance(0.1f);
        tap("CREDITS");
        EXPECT_EQ(game->screen_id(), screens::ScreenId::Credits);
        EXPECT_TRUE(shows("CREDITS"));
        EXPECT_TRUE(shows_containing("Game Icons"));
        EXPECT_TRUE(shows_containing("CC BY 3.0"));
        EXPECT_TRUE(shows_containing("Lato"));
        EXPECT_TRUE(shows_containing("Synthesis ToolKit"));
        tap("BACK");
        EXPECT_EQ(game->screen_id(), came_from);
    }
}

TEST_F(SettingsTest, EverySettingIsSavedAndReadBackAfterARestart) {
    for (const tumbra::Setting& setting : tumbra::SETTINGS) {
        if (!setting.is_switch()) continue;
        const tumbra::SettingKey key = *tumbra::SettingKey::find(setting.key);
        SCOPED_TRACE(key.text());
        const bool before = meta->setting(key);
        open(screens::View::Settings);
        const std::string name = "setting:" + std::string(key.text());
        reveal(name);
        EXPECT_EQ(named(name)->text(), before ? "ON" : "OFF");
        tap(name);
        EXPECT_EQ(meta->setting(key), !before);
        restart();
        EXPECT_EQ(meta->setting(key), !before);
        // The switch goes back, so the next row's test starts from the settings as they came.
        open(screens::View::Settings);
        reveal(name);
        tap(name);
    }
}

// Each setting with steps, set on the screen as a player would (a step's button, or the slider
// at a point), is saved and read back after a restart, and the screen then shows it.
TEST_F(SettingsTest, EveryStepIsSetOnScreenSavedAndReadBackAfterARestart) {
    struct Case {
        const char* key;
        int pick;      // the step to set
        float at = 0;  // for a slider: where along it the tap lands, 0 to 1
    };
    for (const Case c : {Case{"speed", 4}, Case{"speed", 2}, Case{"text_size", 130}, Case{"text_size", 115},
                         Case{"music_volume", 30, 0.3f}, Case{"sound_volume", 0, 0.0f},
                         Case{"sound_volume", 100, 1.0f}, Case{"music_volume", 70, 0.7f}}) {
        const tumbra::SettingKey key = *tumbra::SettingKey::find(c.key);
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.pick));
        open(screens::View::Settings);
        const std::string name = "setting:" + std::string(c.key);
        if (key.row().steps.size() <= 4) {
            reveal(name + ":" + std::to_string(c.pick));
            tap(name + ":" + std::to_string(c.pick));
        } else {
            reveal(name);
            auto* slider = dynamic_cast<ui::Slider*>(named(name));
            ASSERT_NE(slider, nullptr);
            const gfx::Rect r = slider->global_rect();
            const float ends = slider->knob_radius;
            driver->tap_at({r.pos.x + ends + c.at * (r.size.x - 2 * ends), r.pos.y + r.size.y / 2});
            driver->advance(0.3f);
        }
        EXPECT_EQ(meta->value(key), c.pick);
        restart();
        EXPECT_EQ(meta->value(key), c.pick);
        open(screens::View::Settings);
        if (key.row().steps.size() <= 4) {
            // The chosen step is the lit one.
            EXPECT_EQ(named(name + ":" + std::to_string(c.pick))->text(),
                      std::to_string(c.pick) + std::string(key.row().unit));
        } else {
            EXPECT_EQ(named(name + ":shown")->text(), std::to_string(c.pick) + " %");
            EXPECT_EQ(dynamic_cast<ui::Slider*>(named(name))->value(), c.pick);
        }
    }
}

// A drag along a volume's slider moves its figure step by step and sets the volume once, where
// the finger lifts; a drag that turns into a scroll of the page sets nothing.
TEST_F(SettingsTest, AVolumeFollowsADragAndIsSetWhereItEnds) {
    open(screens::View::Settings);
    reveal("setting:music_volume");
    auto* slider = named("setting:music_volume");
    const gfx::Rect r = slider->global_rect();
    const glm::vec2 mid = r.pos + r.size / 2.0f;
    driver->press_at(mid);
    driver->advance(0.05f);
    EXPECT_EQ(named("setting:music_volume:shown")->text(), "50 %");
    EXPECT_EQ(meta->value("music_volume"), 100);  // not yet
    driver->move_to(mid - glm::vec2(r.size.x * 0.2f, 0));
    driver->advance(0.05f);
    EXPECT_EQ(named("setting:music_volume:shown")->text(), "30 %");
    driver->release_at(mid - glm::vec2(r.size.x * 0.2f, 0));
    driver->advance(0.3f);
    EXPECT_EQ(meta->value("music_volume"), 30);

    reveal("setting:music_volume");
    slider = named("setting:music_volume");
    const glm::vec2 start = slider->global_rect().pos + slider->global_rect().size / 2.0f;
    driver->press_at(start);
    for (int i = 1; i <= 6; ++i) {
        driver->move_to(start - glm::vec2(0, 10.0f * static_cast<float>(i)));
        driver->advance(1.0f / 60.0f);
    }
    driver->release_at(start - glm::vec2(0, 60));
    driver->advance(0.3f);
    EXPECT_EQ(meta->value("music_volume"), 30);
}

// The text size scales every text, and the label grows with it.
TEST_F(SettingsTest, TheTextSizeScalesALabelsFontSize) {
    open(screens::View::Settings);
    auto* title = dynamic_cast<ui::Label*>(text("SETTINGS"));
    ASSERT_NE(title, nullptr);
    const float size = title->font_size(), height = title->min_size().y;
    EXPECT_EQ(size, screens::T_X);
    for (const int percent : {130, 115, 100}) {
        SCOPED_TRACE(percent);
        tap("setting:text_size:" + std::to_string(percent));
        title = dynamic_cast<ui::Label*>(text("SETTINGS"));
        EXPECT_FLOAT_EQ(title->font_size(), size * static_cast<float>(percent) / 100.0f);
        EXPECT_EQ(title->min_size().y > height, percent > 100);
    }
    tap("setting:text_size:130");
    restart();
    open(screens::View::Settings);
    EXPECT_FLOAT_EQ(dynamic_cast<ui::Label*>(text("SETTINGS"))->font_size(), size * 1.3f);
}

// The relative luminance of a colour, which every kind of colour blindness still sees.
float luminance(gfx::Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// Chips and Mult are told apart by shape in either palette (a round token, a square one), and
// the high contrast palette also sets them far apart in lightness, which no colour-blind eye
// loses.
TEST_F(SettingsTest, ChipsAndMultDifferInShapeAndHighContrastInLightness) {
    auto token = [&](const char* word) {
        open(screens::View::Howto);
        auto* label = text(word);
        EXPECT_NE(label, nullptr) << word;
        auto* panel = label ? dynamic_cast<ui::Panel*>(label->parent()) : nullptr;
        EXPECT_NE(panel, nullptr) << word;
        return std::make_pair(panel ? panel->style() : ui::StyleBox{}, panel ? panel->size().y : 0.0f);
    };
    std::vector<gfx::Color> fills;
    for (const bool contrast : {false, true}) {
        SCOPED_TRACE(contrast);
        if (contrast) tap_setting_contrast();
        const auto [chips, chips_h] = token("Chips");
        const auto [mult, mult_h] = token("Mult");
        EXPECT_GE(chips.corner_radius, chips_h / 2);
        EXPECT_EQ(mult.corner_radius, 0.0f);
        fills.push_back(chips.fill);
        fills.push_back(mult.fill);
    }
    EXPECT_NE(fills[0], fills[2]);
    EXPECT_NE(fills[1], fills[3]);
    const float dark = std::min(luminance(fills[2]), luminance(fills[3]));
    const float light = std::max(luminance(fills[2]), luminance(fills[3]));
    EXPECT_GE((light + 0.05f) / (dark + 0.05f), 3.0f);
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
