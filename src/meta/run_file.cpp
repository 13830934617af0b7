// run.json: the run in progress, rewritten after every action; a lost run's goes once the player
// leaves its end screen.
#include "meta/meta.hpp"
#include "rules/run.hpp"

namespace tumbra {

bool Meta::save_run(const Run& run) {
    const S& s = run.s;
    if (s.tutorial.value_or(false)) return true;  // the tutorial is never saved
    follow_run(run);
    if (s.phase == Phase::Over && !keeps_end_file(run)) return clear_run();
    // The first write of a session must know whether it replaces an unreadable file.
    if (!run_file_.known()) load_run_file();
    return write_run(run);
}

bool Meta::write_run(const Run& run) {
    // The saved text, not a JSON value: it keeps the order the boxes were first filled in, which
    // breaks the Study tag's ties.
    std::string saved = run.save_text();
    if (note_write(run_file_.write(saved))) {
        unsaved_run_.reset();
        return true;
    }
    unsaved_run_ = std::move(saved);
    return false;
}

std::unique_ptr<Run> Meta::load_run() {
    if (!unsaved_run_) return load_run_file();
    if (unsaved_run_->empty()) return nullptr;
    auto run = std::make_unique<Run>();
    if (!run->from_save_text(*unsaved_run_) || over_in_profile(*run)) return nullptr;
    return run;
}

std::unique_ptr<Run> Meta::load_run_file() {
    auto text = run_file_.read_text();
    if (!text) return nullptr;
    auto run = std::make_unique<Run>();
    if (!run->from_save_text(*text)) {
        run_file_.mark_unreadable();
        return nullptr;
    }
    // A run whose end the profile holds is never offered again.
    if (over_in_profile(*run)) return nullptr;
    return run;
}

bool Meta::has_run() {
    auto run = load_run();
    if (!run) return false;
    return !phase_ended(run->s.phase);
}

bool Meta::clear_run() {
    if (!run_file_.known()) load_run_file();
    if (note_write(run_file_.remove())) {
        unsaved_run_.reset();
        return true;
    }
    unsaved_run_ = std::string();  // the file's run is over, whatever it still says
    return false;
}

}  // namespace tumbra
