// The Loan Shark's loan comes due with the Pit Boss pay of the Night after it was taken.

#include "rules/data/charms.hpp"
#include "rules/run.hpp"

namespace tumbra {

std::string Run::_settle_loan() {
    const StateWrite writes(eval_cache);
    const Int owed = s.loan.value_or(0);
    if (owed <= 0 || s.ante < s.loanDue.value_or(99)) return {};
    s.loan = 0;
    if (s.money >= owed) {
        s.money -= owed;
        return "The Loan Shark took his $" + std::to_string(owed);
    }
    if (s.relics.empty()) {
        s.money = 0;
        return "The Loan Shark emptied your pockets";
    }
    // Short on cash: the dearest charm goes, the left-most of equal prices.
    const auto price_of = [](const CharmSlot& slot) {
        const Data::Charm* charm = Data::relic(slot.id);
        return charm ? charm->price : 0;
    };
    auto dearest = s.relics.begin();
    for (auto it = s.relics.begin(); it != s.relics.end(); ++it)
        if (price_of(*it) > price_of(*dearest)) dearest = it;
    const Data::Charm* charm = Data::relic(dearest->id);
    const std::string name(charm ? charm->name : std::string_view{dearest->id});
    s.relics.erase(dearest);
    return "Short on cash: the Loan Shark took " + name;
}

}  // namespace tumbra
