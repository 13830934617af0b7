/*
 * Passes pops on to the table by die index and offsets the table-relative anchor by the table's
 * position.
 */
#include "dice/die_proxy.hpp"

#include "dice/dice_table.hpp"

namespace dice {

DieProxy::DieProxy(DiceTable* t, int i) : table(t), index(i) {
    mouse_filter = ui::MouseFilter::Ignore;
}

void DieProxy::pop() {
    if (table) table->pop(index);
}

glm::vec2 DieProxy::top() const {
    return (table ? table->global_rect().pos : glm::vec2(0)) + top_local;
}

}  // namespace dice
