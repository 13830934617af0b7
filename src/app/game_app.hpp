#pragma once
// The running game on a platform: the services (Meta over the platform's storage, Art, the mixer
// and the usage statistics over the platform's HTTP client), the control tree and Main, and the
// frame loop that drives them.
// The loop rests while nothing moves, runs at the ambient rate while only ambience moves and at
// the display's rate otherwise; the toolkit's timers keep the platform's clock throughout.
//   app::GameApp game(*platform, true);
//   game.run([&](const gfx::DrawList& list) { renderer.draw(list, ...); });
// The screenshot test builds it on a hidden window too and steps frames itself.
#include <functional>
#include <memory>

#include "audio/mixer.hpp"
#include "gfx/draw_list.hpp"
#include "meta/meta.hpp"
#include "platform/frame_loop.hpp"
#include "platform/platform.hpp"
#include "platform/storage/storage.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"
#include "ui/frame_bridge.hpp"
#include "ui/ui.hpp"

namespace app {

class GameApp {
  public:
    // `with_audio` opens the platform's audio device for the mixer.
    GameApp(platform::Platform& platform, bool with_audio);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Runs the frame loop until the window closes; `present` shows each frame's draw list.
    using Present = std::function<void(const gfx::DrawList& list)>;
    void run(const Present& present);
    // One turn of the frame loop: rests if nothing moves, then input, update and draw. Returns
    // whether a frame was drawn.
    bool step(const Present& present);

    // Delivers one platform event; false when the game should close.
    bool event(const platform::Event& e);
    // One frame of time; true while something moves on its own.
    bool update(double seconds);
    void draw(gfx::DrawList& list);

    screens::Main& main() { return *main_; }
    ui::Ui& ui() { return ui_; }
    platform::FrameLoop& loop() { return loop_; }
    // Screen pixels per interface unit, for the renderer: the interface is laid out in units
    // that suit the window (ui/units.hpp).
    float pixels_per_unit() const { return platform_.pixel_scale() * unit_scale_; }

  private:
    // The interface's size in units for the window as it is now.
    glm::vec2 window_units();

    platform::Platform& platform_;
    std::unique_ptr<tumbra::Storage> storage_;
    tumbra::Meta meta_;
    tumbra::audio::Mixer mixer_;
    bool audio_open_ = false;
    float unit_scale_ = 1;  // window points per unit
    session::Sound sound_;
    ui::Ui ui_;
    platform::FrameLoop loop_;
    ui::FrameBridge bridge_;
    gfx::DrawList list_;
    std::unique_ptr<screens::Main> main_;
};

}  // namespace app
