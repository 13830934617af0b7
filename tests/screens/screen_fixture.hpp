#pragma once
// A game on the null platform: profile and run files in memory (they survive a restart of the
// application, which `restart` plays), no audio device, and the toolkit's test driver.
#include <gtest/gtest.h>

#include <memory>

#include "art/art.hpp"
#include "meta/meta.hpp"
#include "platform/null/null_platform.hpp"
#include "platform/storage/memory_storage.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "session/sound.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui_test.hpp"

using tumbra::Phase;

class ScreenTest : public ::testing::Test {
  protected:
    explicit ScreenTest(glm::vec2 size = {390, 844}) : size_(size) {}

    void SetUp() override { launch(); }
    void TearDown() override { art::install_art(nullptr); }

    // Starts the application: a new Meta reads the files, a new Main shows the title menu.
    void launch() {
        game.reset();
        driver.reset();
        sound.reset();
        meta.reset();
        platform = platform::make_null_platform({.window_size = size_});
        if (drawn_fallbacks) {
            // The fonts and sounds as shipped, and none of the pictures: every image is drawn.
            art::install_art(
                std::make_unique<art::Art>([files = platform::Resources::standard()](
                                               std::string_view rel) -> std::optional<std::filesystem::path> {
                    if (rel.ends_with(".png")) return std::nullopt;
                    return files.find(rel);
                }));
        }
        meta = std::make_unique<tumbra::Meta>(storage);
        sound = std::make_unique<session::Sound>(nullptr, *platform,
                                                 [this](tumbra::SettingKey k) { return meta->setting(k); });
        driver = std::make_unique<ui::UiTest>(size_);
        game = std::make_unique<screens::Main>(driver->ui(), *platform, *meta, *sound);
        before_start();
        game->start();
        driver->advance(0.3f);
    }
    void restart() { launch(); }
    // Starts again without the pictures, to see the drawn stand-ins.
    void without_pictures() {
        drawn_fallbacks = true;
        launch();
    }
    // Profile changes to make before the first screen is built.
    virtual void before_start() {}

    ui::Control* text(std::string_view t) { return driver->find_text(t); }
    ui::Control* named(std::string_view n) { return driver->find_name(n); }
    // Taps what shows the text or has the name, scrolling it into view first as a player would.
    void tap(std::string_view t) {
        ui::Control* c = text(t);
        if (!c) c = named(t);
        ASSERT_NE(c, nullptr) << "nothing shows " << t;
        if (reveal(c)) driver->advance(0.1f);
        driver->tap(c);
        driver->advance(0.3f);
    }
    // Scrolls the pages around a control until it stands in the middle of their view, when it
    // stands outside; true when anything scrolled.
    static bool reveal(ui::Control* c) {
        bool moved = false;
        for (ui::Control* p = c->parent(); p; p = p->parent())
            if (auto* scroll = dynamic_cast<ui::ScrollContainer*>(p)) {
                const gfx::Rect view = scroll->global_rect(), at = c->global_rect();
                if (at.pos.y >= view.pos.y && at.end().y <= view.end().y) continue;
                scroll->set_scroll_v(scroll->scroll_v() + at.pos.y + at.size.y / 2 - view.pos.y -
                                     view.size.y / 2);
                moved = true;
            }
        return moved;
    }
    // The title menu's choices for the next run and its open dialogs.
    screens::MenuChoices& menu() {
        return game->screen_as<screens::MenuScreen>(screens::ScreenId::Menu).choices;
    }
    bool shows(std::string_view t) { return text(t) != nullptr; }
    bool shows_containing(std::string_view piece) { return !driver->find_all_containing(piece).empty(); }

    glm::vec2 size_;
    bool drawn_fallbacks = false;
    tumbra::MemoryStorage storage;
    std::unique_ptr<platform::NullPlatform> platform;
    std::unique_ptr<tumbra::Meta> meta;
    std::unique_ptr<session::Sound> sound;
    std::unique_ptr<ui::UiTest> driver;
    std::unique_ptr<screens::Main> game;
};
