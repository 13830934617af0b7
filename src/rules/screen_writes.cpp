/*
 * Small writes to the run state; take_fresh also empties fresh, so nothing is handed out twice.
 */
#include "rules/run.hpp"

namespace tumbra {

void Run::advance_tstep() {
    s.tstep = s.tstep.value_or(0) + 1;
}

void Run::drop_pending() {
    s.pending.clear();
}

std::vector<int> Run::take_fresh() {
    std::vector<int> out;
    out.swap(fresh);
    return out;
}

}  // namespace tumbra
