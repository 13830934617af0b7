#pragma once
// The tutorial coach: it dims the screen, cuts a spotlight around the control the current step
// is about, points at it with an arrow, explains in a bubble, and lets through only the press the
// step asks for. The screens report what the player does (`Main::_tut`); a matching report moves
// the tutorial on. Main owns one coach and calls it after every rebuild.
//   coach.report("hold", "1");          // from the play screen, after the die was held
//   if (coach.blocks(press)) return;    // the window's input, before anything else sees it
//   coach.update();                     // at the end of every rebuild's frame
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "gfx/draw_list.hpp"
#include "gfx/material.hpp"
#include "screens/coach/tut_steps.hpp"

namespace ui {
class Control;
class Button;
}  // namespace ui

namespace screens {

class Main;

// The step on screen: its entry of TUT and the target it spotlights now.
struct CoachStep {
    const TutStep* def = nullptr;
    std::string at;
};

class Coach {
  public:
    explicit Coach(Main& main);

    // The tutorial runs: a tutorial run in the game view with steps still to go.
    bool active() const;
    // The current step; a "hold" step points at the first of its dice not held yet.
    std::optional<CoachStep> _coach_step() const;

    // A screen's report of a player action (Main's `_tut`).
    void report(const std::string& kind, const std::string& arg);
    // Holds the coach back (the overlay goes at once) for that long; a later pause replaces it.
    void pause(float seconds);
    bool waiting() const { return waiting_; }
    // Shows or refreshes the overlay for the current step (Main's `_coach_update`).
    void update();
    // Whether a press there must be swallowed (Main's `_tut_blocks`).
    bool blocks(glm::vec2 pos) const;
    // Ends the tutorial: the profile learns it is done, the tutorial run goes, and a finished
    // tutorial leads into a first real run unless one is saved (Main's `_end_tutorial`).
    void end(bool finished);

    // --- what the overlay shows, for tests
    ui::Control* overlay() const;
    // The spotlighted rectangle in window coordinates, or none.
    std::optional<gfx::Rect> target_rect() const;
    const std::string& target() const { return target_; }

  private:
    // A tap on a "next" step.
    void _coach_next();
    void remove_overlay();
    // The overlay's parts (coach_overlay.cpp).
    void build_overlay(const CoachStep& step);
    void build_bubble(ui::Control* layer, const TutStep& step);
    void build_picture(ui::Control* parent, std::string_view show);
    void build_exit(ui::Control* parent);
    void exit_tapped();
    // Places the hole, arrow, ripple and bubble around the target (coach_layout.cpp).
    void _coach_layout();
    void place_bubble(const std::optional<gfx::Rect>& t, bool clear);
    void scroll_into_view();

    Main& main_;
    // Lives as long as Main's coach layer: the owner of the coach's timers.
    ui::Control* holder_ = nullptr;
    std::weak_ptr<ui::Control> overlay_;
    std::shared_ptr<gfx::Material> dim_material_;
    ui::Control* arrow_ = nullptr;
    ui::Control* ripple_ = nullptr;
    ui::Control* bubble_ = nullptr;
    ui::Button* exit_ = nullptr;
    std::string key_;     // "t" and the step number of the overlay on screen
    std::string target_;  // the current target's name
    bool clear_ = false;  // the step on screen dims nothing
    bool waiting_ = false;
    int pause_serial_ = 0;
    bool exit_armed_ = false;
};

}  // namespace screens
