#include "screens/deal_run.hpp"

#include "analytics/analytics.hpp"
#include "meta/meta.hpp"
#include "screens/main.hpp"

namespace screens {

void deal_run(Main& main, const std::string& set, int level, const std::string& table, std::int64_t seed,
              bool seeded) {
    main.run = std::make_unique<tumbra::Run>();
    main.run->start(set, level, seed, main.meta().locked_keys(), table);
    if (seeded) main.run->mark_seeded();
    main.meta().note_start(*main.run);
    if (auto* a = tumbra::Analytics::get())
        a->event("run_start", {{"set", set}, {"level", level}, {"table", table}});
    main.go(View::Game);
}

}  // namespace screens
