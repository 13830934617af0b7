#pragma once
// KitHost: what the widget kit is given of the game's window: the run to read, the action path,
// the window's layers and feedback, and the few things the screens share between builds. Main
// is the one host; the kit sees only this.
//   ui::Control* area = host.screen_area();
//   host.act(session::SellCharm{slot});
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gfx/draw_list.hpp"
#include "screens/kit/kit_style.hpp"
#include "session/actions.hpp"
#include "session/outcome.hpp"

namespace tumbra {
class Run;
class Meta;
}  // namespace tumbra
namespace platform {
class Platform;
}
namespace session {
class Sound;
}
namespace ui {
class Control;
class ScrollContainer;
class Ui;
}  // namespace ui

namespace screens {

class Kit;

class KitHost {
  public:
    virtual ~KitHost() = default;

    // The run in play, read only; none on the title menu.
    virtual const tumbra::Run* run() const = 0;
    virtual const tumbra::Meta& meta() const = 0;
    // Set while a score is replayed and scored: every action is ignored.
    virtual bool busy() const = 0;
    // An action with its rebuild and toast.
    virtual session::Outcome act(const session::Action& action) = 0;
    // Builds the screen again (a choice on screen changed, nothing saved).
    virtual void refresh() = 0;
    virtual void toast(const std::string& msg) = 0;
    // Toasts asked for before this time on the window's clock wait until then (a title slam).
    virtual void hold_toasts_until(double time) = 0;

    virtual ui::Ui& ui() = 0;
    virtual Kit& kit() = 0;
    virtual session::Sound& sound() = 0;
    virtual platform::Platform& platform() = 0;
    virtual ui::Control* screen_area() const = 0;
    // Where the screens are laid out, in units.
    virtual gfx::Rect column() const = 0;
    // The layer of full-screen moments above the screen area.
    virtual ui::Control* moments() const = 0;
    struct Insets {
        float top = 0, bottom = 0;
    };
    virtual Insets _safe_insets() const = 0;
    // "menu", "game:select", "settings", ...
    virtual std::string screen_key() const = 0;
    // The build under way is the first of a new screen key.
    virtual bool fresh_screen() const = 0;

    // A control the coach may point at.
    virtual void _mark(const std::string& name, ui::Control* c) = 0;
    // The long-press info pop-up.
    using Extra = std::function<void(ui::Control* parent)>;
    virtual void _hold_info(ui::Control* c, std::string title, std::string body, Extra extra = {}) = 0;
    virtual void shake(float strength = 3.0f, float duration = 0.25f) = 0;
    virtual void burst(glm::vec2 point, Color color, int count = 18, const std::string& image = "spark") = 0;

    // --- shared by the screens from build to build
    // The Rail chip's last shown wager and state ("tumbra:open"), to notice when it turns.
    std::string _rail_state;
    std::map<std::string, float> scroll_memory;
    ui::ScrollContainer* active_scroll = nullptr;
    // Per build: the tap targets of the dice, in die order, and the cells of the charm strip,
    // in charm order.
    std::vector<ui::Control*> dice_nodes;
    std::vector<ui::Control*> relic_nodes;
};

}  // namespace screens
