#pragma once
// The root of a window's controls: overlay layers, the frame (timers, tweens, processing, then the
// end-of-frame work: layout and deferred calls), pointer routing and drawing into a draw list.
// Nothing here needs GL, so tests drive the same tree on a virtual clock.
//   ui::Ui ui({450, 900});
//   auto* page = ui.root()->add<ui::VBox>(6); page->set_full_rect(8);
//   ui.after(0.45f, [&] { show_info(); }, page);        // dropped if page is freed first
//   ui.tween(page)->property(ui::props::opacity(page), 1.0f, 0.16f).from(0.0f);
//   ui.frame(dt);                                       // once per frame
//   ui.pointer({.kind = ui::PointerKind::Down, .pos = {100, 200}});
//   ui.draw(list);
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/control.hpp"
#include "ui/touch_scroll.hpp"
#include "ui/tween.hpp"

namespace ui {

using TimerId = std::uint64_t;

// How long the pointer must stay down, and how little it may move, for a long press.
constexpr float LONG_PRESS_SECONDS = 0.45f;
constexpr float LONG_PRESS_SLOP = 10.0f;

class Ui {
  public:
    explicit Ui(glm::vec2 window_size);
    ~Ui();
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // Layer 0, the bottom one.
    Control* root() { return layer(0); }
    // A full-window layer that ignores the pointer itself; higher layers lie on top.
    Control* layer(int index);
    const std::map<int, std::shared_ptr<Control>>& layers() const { return layers_; }

    glm::vec2 window_size() const { return window_size_; }
    void resize(glm::vec2 window_size);
    // Seconds of game time so far: the clock of timers, tweens and processing, which runs
    // `time_scale` times as fast as the platform's.
    double now() const { return now_; }
    // Seconds of the platform's clock so far, whatever the game speed.
    double real_now() const { return real_now_; }
    // The game speed, one clock for every animation: timers, tweens and each processing
    // control's dt (the dice, the particles) run this many times faster. Input timing (long
    // press, a fling's speed) and tweens marked real-time keep the platform's pace.
    void set_time_scale(float s) { time_scale_ = s > 0 ? s : 1.0f; }
    float time_scale() const { return time_scale_; }
    // Reduced motion: ambient tweens and ambient processing controls hold still, and the frames
    // rest as if nothing moved.
    void set_still_ambience(bool on) { still_ambience_ = on; }
    bool still_ambience() const { return still_ambience_; }
    // Device pixels per interface pixel (the window's width in device pixels over the Ui's
    // width), for controls that render at device resolution; 1 unless told.
    float pixel_scale() const { return pixel_scale_; }
    void set_pixel_scale(float s) { pixel_scale_ = s > 0 ? s : 1.0f; }

    // One frame: the clock moves by dt, due timers fire, tweens and processing controls step,
    // then the end-of-frame work runs.
    void frame(float dt) { frame_at(real_now_ + static_cast<double>(dt), dt); }
    // The same, with the platform's clock set from outside (it keeps running while the frame
    // loop rests) and tweens stepping by dt; both times the game speed.
    void frame_at(double clock_seconds, float dt);
    // Layout and deferred calls, as at the end of a frame.
    void end_frame();
    void layout_if_dirty();
    void mark_layout_dirty() { layout_dirty_ = true; }

    // A one-shot timer; with an owner it is dropped when the owner is freed.
    TimerId after(float seconds, std::function<void()> fn, Control* owner = nullptr);
    // A timer on the platform's clock whatever the game speed, for input (a long press).
    TimerId after_real(float seconds, std::function<void()> fn, Control* owner = nullptr) {
        return after(seconds * time_scale_, std::move(fn), owner);
    }
    void cancel_timer(TimerId id);
    // Work run at the end of the current frame (after layout, so sizes are known).
    void defer(std::function<void()> fn, Control* owner = nullptr);
    // A tween that starts with the next frame; with an owner it dies with it.
    std::shared_ptr<Tween> tween(Control* owner = nullptr);
    std::size_t running_tweens() const { return tweens_.size(); }
    // What moves on its own: nothing, only ambience (dust, breathing buttons), or something the
    // player watches (tweens, particles).
    enum class Motion { Still, Ambient, Moving };
    Motion motion();
    // The same, leaving out what runs on real time (a toast's reading time): what a player waits
    // for before the next move, at any game speed.
    Motion motion_on_game_clock();
    // True while something moves on its own: the frames must keep coming.
    bool animating() { return motion() != Motion::Still; }
    // Seconds on the game clock at which the next timer falls due; none without timers.
    std::optional<double> next_timer_due() const;
    // Platform seconds until then.
    std::optional<double> next_timer_wait() const;

    // Routes one pointer event. A hook set here sees every event first and may consume it.
    void pointer(const PointerEvent& e);
    std::function<bool(const PointerEvent&)> input_hook;
    // The control that typed text goes to (a text field); a press anywhere else takes the focus
    // away. `on_focus` tells the platform to show or hide its keyboard.
    void focus(Control* c);
    Control* focused() const { return focus_.lock().get(); }
    void typed(const TypedEvent& e);
    std::function<void(bool has_focus)> on_focus;
    // The topmost control at a window point that does not ignore the pointer.
    Control* hit(glm::vec2 window_pos);
    // Cancels the press of every button held down inside the control, so lifting the pointer
    // does not activate it.
    static void cancel_presses_inside(Control* c);
    // Maps a window point into a control's local coordinates, through scale and rotation.
    static glm::vec2 to_local(const Control* c, glm::vec2 window_pos);

    void draw(gfx::DrawList& list);

  private:
    Motion motion_counting(bool real_time);  // with or without what runs on real time

    struct Timer {
        TimerId id;
        double due;
        std::function<void()> fn;
        std::weak_ptr<Control> owner;
        bool owned;
    };
    struct Deferred {
        std::function<void()> fn;
        std::weak_ptr<Control> owner;
        bool owned;
    };
    struct TweenSlot {
        std::shared_ptr<Tween> tween;
        std::weak_ptr<Control> owner;
        bool owned;
        bool fresh;  // created during this frame's timers; starts with the next frame
    };

    std::shared_ptr<Control> deliver(Control* target, PointerEvent e);
    void update_hover(Control* now_hovered);
    void start_long_press(Control* hit_control, glm::vec2 pos, int pointer);
    void process_tree(Control* c, float dt);
    void draw_tree(Control* c, gfx::DrawList& list, glm::vec2 origin);

    glm::vec2 window_size_;
    std::map<int, std::shared_ptr<Control>> layers_;
    std::weak_ptr<Control> focus_;
    double now_ = 0;
    double real_now_ = 0;
    float time_scale_ = 1;
    bool still_ambience_ = false;
    float pixel_scale_ = 1;
    bool layout_dirty_ = true;
    bool in_frame_ = false;
    TimerId next_timer_ = 1;
    std::vector<Timer> timers_;
    std::vector<Deferred> deferred_;
    std::vector<TweenSlot> tweens_;

    // The control each pointer pressed (the mouse, every finger on its own), which keeps it
    // until it lifts.
    std::map<int, std::weak_ptr<Control>> captured_;
    std::weak_ptr<Control> hovered_;
    struct LongPress {
        std::weak_ptr<Control> control;
        glm::vec2 start{0.0f};
        int pointer = 0;  // the finger (or the mouse) that is held
        std::uint64_t serial = 0;
        bool armed = false;
        TimerId timer = 0;
    } long_press_;
    // A press let go or moved away no longer waits for its long press.
    void disarm_long_press() {
        long_press_.armed = false;
        cancel_timer(long_press_.timer);
    }
    TouchScroll touch_scroll_;
};

}  // namespace ui
