// run.json: the run in progress, rewritten after every action and removed when the run is lost.
#include "meta/meta.hpp"
#include "rules/run.hpp"

namespace tumbra {

void Meta::save_run(const Run& run) {
    const S& s = run.s;
    if (s.tutorial.value_or(false)) return;  // the tutorial is never saved
    if (s.phase == "over") {
        clear_run();
        return;
    }
    // The first write of a session must know whether it replaces an unreadable file.
    if (!run_file_.known()) load_run();
    run_file_.write(run.save_text());
}

std::unique_ptr<Run> Meta::load_run() {
    auto file = run_file_.read();
    if (!file) return nullptr;
    auto state = file->find("S");
    auto run = std::make_unique<Run>();
    if (state == file->end() || !state->is_object() || !run->from_save(*file)) {
        run_file_.mark_unreadable();
        return nullptr;
    }
    return run;
}

bool Meta::has_run() {
    auto run = load_run();
    if (!run) return false;
    const std::string& phase = run->s.phase;
    return phase != "over" && phase != "won";
}

void Meta::clear_run() {
    if (!run_file_.known()) load_run();
    run_file_.remove();
}

}  // namespace tumbra
