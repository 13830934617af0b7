#pragma once
// The tutorial's script: 57 steps, each saying one thing, pointing at one control and waiting for
// one action. The scripted rolls of the tutorial run make every step come true.
//   const TutStep& s = TUT[run.s.tstep];
//   if (s.do_ == "next") ...           // a tap anywhere moves on
#include <array>
#include <string_view>
#include <vector>

namespace screens {

struct TutStep {
    std::string_view say = {};
    // A picture in the bubble: "dice:4,4" (small dice), "chipsmult", "relic:" + charm id; "" none.
    std::string_view show = {};
    // The control to spotlight ("roll", "cell:n4", "die:4", ...); "" none.
    std::string_view at = {};
    // What moves on: "next" (a tap anywhere) or the kind of a reported action.
    std::string_view do_ = {};
    // For "hold" the dice that must all be held ("0,1,3"); for "select" and "score" the box id;
    // for "pick" and "buy" the offer's index.
    std::string_view arg = {};
    // No dimming; without a target the bubble rests low on the screen.
    bool clear = false;
};

inline constexpr int TUT_STEPS = 57;
extern const std::array<TutStep, TUT_STEPS> TUT;

// The die indexes of a "hold" step's argument, in order.
std::vector<int> hold_dice(const TutStep& step);

}  // namespace screens
