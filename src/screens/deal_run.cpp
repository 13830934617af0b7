/*
 * Starts a run by first having the session act on a Start, then switching to the game view.
 */
#include "screens/deal_run.hpp"

#include "screens/main.hpp"
#include "session/actions.hpp"

namespace screens {

void deal_run(Main& main, const std::string& set, int level, const std::string& table, std::int64_t seed,
              bool seeded) {
    main.session().act(session::Start{set, level, seed, table, seeded});
    main.go(View::Game);
}

}  // namespace screens
