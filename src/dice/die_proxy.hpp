#pragma once
// An invisible control laid over one die of a dice table, following it every frame: the play
// screen's anchor for a die (the score replay's bounce, the die's info pop-up, the coach's
// "die:N" targets). It lets the pointer through to the table.
#include <glm/vec2.hpp>

#include "ui/control.hpp"

namespace dice {

class DiceTable;

class DieProxy : public ui::Control {
  public:
    DieProxy(DiceTable* table, int index);

    DiceTable* table;
    int index;

    // A short squash-and-lift of this die.
    void pop();
    // The point just above the die's top face, in window coordinates (where badges and pop-ups
    // attach); top_local is the same point relative to the table.
    glm::vec2 top() const;
    glm::vec2 top_local = {0, 0};
};

}  // namespace dice
