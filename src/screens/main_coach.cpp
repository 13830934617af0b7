// Main's side of the tutorial coach: the screens' reports reach it, the window's presses ask it
// first, and every rebuild ends with its update.
#include "screens/coach/coach.hpp"
#include "screens/main.hpp"

namespace screens {

void Main::_tut(const std::string& kind, const std::string& arg) {
    if (coach_) coach_->report(kind, arg);
}

void Main::_coach_update() {
    if (coach_) coach_->update();
}

bool Main::_tut_blocks(glm::vec2 pos) const {
    return coach_ && coach_->blocks(pos);
}

void Main::_coach_pause(float seconds) {
    if (coach_) coach_->pause(seconds);
}

void Main::_end_tutorial(bool finished) {
    if (coach_) coach_->end(finished);
}

}  // namespace screens
