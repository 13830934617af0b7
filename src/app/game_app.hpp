#pragma once
// The running game on a platform: the services (Meta over the platform's storage, Art, the mixer
// and the usage statistics over the platform's HTTP client), the control tree and Main, with one
// frame's work split into the steps the frame loop calls. The screenshot test builds it on a
// hidden window too.
#include <memory>

#include "audio/mixer.hpp"
#include "gfx/draw_list.hpp"
#include "meta/meta.hpp"
#include "platform/platform.hpp"
#include "platform/storage/storage.hpp"
#include "screens/main.hpp"
#include "screens/sound.hpp"
#include "ui/ui.hpp"

namespace app {

class GameApp {
  public:
    // `with_audio` opens the platform's audio device for the mixer.
    GameApp(platform::Platform& platform, bool with_audio);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Delivers one platform event; false when the game should close.
    bool event(const platform::Event& e);
    // One frame of time; true while something moves on its own.
    bool update(double seconds);
    // The next time (platform milliseconds) a timer falls due, or 0 for none.
    std::uint64_t wake_ms() const;
    void draw(gfx::DrawList& list);

    screens::Main& main() { return *main_; }
    ui::Ui& ui() { return ui_; }

  private:
    platform::Platform& platform_;
    std::unique_ptr<tumbra::Storage> storage_;
    tumbra::Meta meta_;
    tumbra::audio::Mixer mixer_;
    bool audio_open_ = false;
    screens::Sound sound_;
    ui::Ui ui_;
    std::unique_ptr<screens::Main> main_;
};

}  // namespace app
