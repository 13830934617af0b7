// Feeds arbitrary text to the saved-run reader. A text it accepts must save and load
// back to the very same run; a text it refuses must leave the run untouched.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/run.hpp"

namespace {

const tumbra::Run& base_run() {
    static const tumbra::Run run = [] {
        tumbra::Run r;
        r.start("standard", 1, 1);
        return r;
    }();
    return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tumbra::Run& base = base_run();
    tumbra::Run run = base;
    if (!run.from_save_text(text)) {
        if (!(run.s == base.s) || run.rng.state() != base.rng.state()) std::abort();
        return 0;
    }
    const std::string saved = run.save_text();
    tumbra::Run copy;
    if (!copy.from_save_text(saved) || copy.save_text() != saved) std::abort();
    // Both continue with the same draws.
    for (int i = 0; i < 4; ++i)
        if (run.rnd(6) != copy.rnd(6)) std::abort();
    return 0;
}
