#pragma once
// The whole game on the null platform, as the screen bot plays it: the profile and run files in
// memory (they outlive a restart of the program, as files on a disk do), a clock that moves only
// when told, no audio device, and the toolkit's test driver for taps, long presses and drags.
//   HeadlessGame game({390, 844});
//   game.launch();                      // Meta reads the files, Main shows the title menu
//   game.driver().tap(game.driver().find_text("LET'S PLAY!  ▸"));
//   game.launch();                      // the program again, from what is on disk
#include <functional>
#include <glm/vec2.hpp>
#include <memory>

#include "meta/meta.hpp"
#include "platform/null/null_platform.hpp"
#include "platform/storage/memory_storage.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"
#include "ui/ui_test.hpp"

namespace tumbra::sim {

class HeadlessGame {
  public:
    explicit HeadlessGame(glm::vec2 window = {390, 844});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Starts the program afresh over the files in storage (the one running is dropped first).
    // The device and its sound stay: decoding the music again at every start would take most
    // of the bot's time, and nothing of a run lives in them.
    void launch();

    MemoryStorage storage;
    // Called after each frame the driver runs, across restarts: where a window would draw.
    std::function<void(ui::Ui&)> on_frame;
    Meta& meta() { return *meta_; }
    screens::Main& main() { return *main_; }
    ui::UiTest& driver() { return *driver_; }
    glm::vec2 window() const { return window_; }

  private:
    void drop();

    glm::vec2 window_;
    std::unique_ptr<platform::NullPlatform> platform_;
    std::unique_ptr<Meta> meta_;
    std::unique_ptr<session::Sound> sound_;
    std::unique_ptr<ui::UiTest> driver_;
    std::unique_ptr<screens::Main> main_;
};

}  // namespace tumbra::sim
