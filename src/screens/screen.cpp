/*
 * Ties each screen to Main and its kit; run() needs a run.
 */
#include "screens/screen.hpp"

#include "screens/main.hpp"

namespace screens {

Screen::Screen(Main& m) : main(m), kit(m.kit()) {}
Screen::~Screen() = default;

const tumbra::Run& Screen::run() const {
    return *main.run();
}

}  // namespace screens
