/*
 * Carries out typed actions on the run and the profile, with the bookkeeping each one needs. act
 * hands the action to apply, then records it, writes the files if a score asked for that, and
 * gives feedback last. dirty_ marks a run changed since its last write, save_now_ makes act write
 * before it returns, and held_ keeps a score's feedback until it is asked for. A run dealt here
 * gets its id before its recording begins, since both the header and the saved text carry it.
 * begin_replay deals from such a header again, without recording.
 */
#include "session/session.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "analytics/analytics.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "rules/data/feats.hpp"
#include "session/set_up.hpp"
#include "session/sound.hpp"
#include "version/build_info.hpp"

namespace session {
namespace {

// Without an Analytics instance the event is dropped, so callers need no test of their own.
void send(const std::string& event, nlohmann::json data) {
    if (auto* a = tumbra::Analytics::get()) a->event(event, data);
}

}  // namespace

// False for an outcome without a score: a refused score, or an action of another kind.
bool Outcome::has(tumbra::ScoreEvent::Kind kind) const {
    return score && score->has(kind);
}

// The separator goes in only once a name is there, so two keys read "A, B" with no comma at either
// end.
std::string feat_line(const tumbra::Data::Feat& feat) {
    std::string names;
    for (const auto key : feat.unlocks) {
        if (!names.empty()) names += ", ";
        names += tumbra::Data::key_name(key);
    }
    return std::string(feat.name) + " · unlocked " + names;
}

// The session keeps a reference to meta, and both recording files live in its storage, so meta
// must outlive the session.
Session::Session(tumbra::Meta& meta)
    : meta_(meta),
      recording_file_(meta.storage(), std::string(RECORDING_FILE)),
      last_file_(meta.storage(), std::string(LAST_RECORDING_FILE)) {}
Session::~Session() = default;

Outcome Session::act(const Action& action) {
    if (busy_) return {};
    // The two start actions are recorded kinds that bring their own run, so they alone are let
    // through without one.
    const bool needs_run = recorded(action) && !std::holds_alternative<Start>(action) &&
                           !std::holds_alternative<StartTutorial>(action);
    // Most branches of apply use the run's pointer untested; this check is what keeps it from
    // being null there.
    if (needs_run && !run_) return {};
    Outcome out = std::visit([this](const auto& a) { return apply(a); }, action);
    if (out.done && needs_run) {
        dirty_ = true;
        // Read after apply, so it tells whether this very action ended the run.
        const bool ended = run_ && tumbra::phase_ended(run_->s.phase);
        if (run_ && recording_.active())
            recording_.add(to_json(action), [this] { return run_->save_text(); });
        // A won run may go on into endless Nights: its recording goes on with it.
        if (ended && recording_.active()) {
            // The final text goes to both files: run.rec stays with the run in play, while
            // last_run.rec remains when a new run overwrites the first.
            const std::string text = recording_.text(run_->save_text());
            recording_file_.write(text);
            last_file_.write(text);
            // Only Over closes the recording. After another ended phase it stays active, and
            // last_run.rec is written again when the run next ends.
            if (run_->s.phase == tumbra::Phase::Over) recording_.stop();
        }
    }
    // The request is cleared as it is read, so one score forces one save. It comes after
    // recording_.add, so the recording written here already holds this action.
    if (std::exchange(save_now_, false)) save_run();
    // Last, as the coach's report may take an action of its own.
    if (out.done) {
        // The run can be null here: an unfinished tutorial's end drops its run and deals no other.
        Feedback f = feedback_of(action, out, run_.get());
        if (std::holds_alternative<Score>(action))
            held_ = std::move(f);
        else
            give(f);
    }
    return out;
}

// The sound is not owned and must outlive its use here; null turns off both effects and vibration,
// but not the coach.
void Session::set_feedback(Sound* sound, CoachReport coach) {
    sound_ = sound;
    coach_ = std::move(coach);
}

// held_ is emptied before give, because the coach may take an action and that action may hold new
// feedback. Resetting afterwards would throw the new one away.
void Session::give_held_feedback() {
    if (!held_) return;
    const Feedback f = std::move(*held_);
    held_.reset();
    give(f);
}

// The coach is called last, once the sounds have started, since it may come back into act. An
// empty kind means there is nothing to report.
void Session::give(const Feedback& f) {
    if (sound_) {
        for (const Cue& c : f.sounds) sound_->sfx(c.name, c.pitch, c.volume_db);
        if (f.buzz_ms > 0) sound_->buzz(f.buzz_ms, f.buzz_amplitude);
    }
    if (coach_ && !f.coach.empty()) coach_(f.coach, f.coach_arg);
}

// One rule each; the result says whether the rules took it.
template <class T>
Outcome Session::apply(const T& a) {
    // Null when no run is in play, which the actions outside the recorded kinds must allow for. It
    // also goes stale once a branch replaces run_, so those branches use run_ instead.
    tumbra::Run* r = run_.get();
    Outcome out;
    if constexpr (std::is_same_v<T, Start>) {
        return start_run(a);
    } else if constexpr (std::is_same_v<T, StartTutorial>) {
        run_ = std::make_unique<tumbra::Run>();
        run_->start_tutorial();
        // With the recording stopped, act adds none of the tutorial's actions to it.
        recording_.stop();
        out.done = true;
    } else if constexpr (std::is_same_v<T, Hold>) {
        out.done = r->hold(a.die);
    } else if constexpr (std::is_same_v<T, Reroll>) {
        out.done = r->reroll();
    } else if constexpr (std::is_same_v<T, Score>) {
        return score(a);
    } else if constexpr (std::is_same_v<T, UseTrick>) {
        // The message doubles as the answer: an empty one means the trick was refused.
        out.message = r->use_trick(a.trick, a.die, a.other);
        out.done = !out.message.empty();
    } else if constexpr (std::is_same_v<T, UseBoxTrick>) {
        out.message = r->use_box_trick(a.trick, a.box);
        out.done = !out.message.empty();
    } else if constexpr (std::is_same_v<T, PlayPoint>) {
        out.done = r->play();
    } else if constexpr (std::is_same_v<T, PlaceRail>) {
        out.done = r->place_rail(a.pick, a.stake);
    } else if constexpr (std::is_same_v<T, Collect>) {
        out.done = r->collect();
        out.message = r->s.loanNote.value_or("");
        out.feats = meta_.check(r);
    } else if constexpr (std::is_same_v<T, SkipShop>) {
        out.message = r->skip_shop();
        out.done = true;
    } else if constexpr (std::is_same_v<T, Buy>) {
        out.done = r->buy(a.item);
        if (out.done) {
            // The item is looked up after the purchase, so buy has to leave its entry at the same
            // index of s.shop.
            const auto& item = r->s.shop[static_cast<std::size_t>(a.item)];
            if (item.type == "relic") meta_.discover("charm", item.id);
            if (item.type == "trick") meta_.discover("trick", item.id);
        }
    } else if constexpr (std::is_same_v<T, SellCharm>) {
        r->sell(a.slot);
        out.done = true;
    } else if constexpr (std::is_same_v<T, MoveCharmLeft>) {
        r->move_left(a.slot);
        out.done = true;
    } else if constexpr (std::is_same_v<T, SellTrick>) {
        out.money = r->sell_trick(a.trick);
        // A negative amount is the refusal; a sale for 0 still counts and reads "Sold for $0".
        out.done = out.money >= 0;
        if (out.done) out.message = "Sold for $" + std::to_string(out.money);
    } else if constexpr (std::is_same_v<T, Restock>) {
        out.done = r->restock();
    } else if constexpr (std::is_same_v<T, NextPoint>) {
        out.done = r->next_blind();
    } else if constexpr (std::is_same_v<T, ChooseTicket>) {
        r->choose_ticket(a.ticket);
        out.done = true;
    } else if constexpr (std::is_same_v<T, ApplyFace>) {
        out.done = r->apply_face(a.die, a.face);
    } else if constexpr (std::is_same_v<T, DropFace>) {
        r->drop_pending();
        out.done = true;
    } else if constexpr (std::is_same_v<T, AlleyChoose>) {
        out.message = r->alley_choose(a.deal);
        out.done = true;
    } else if constexpr (std::is_same_v<T, LeaveAlley>) {
        r->leave_alley();
        out.done = true;
    } else if constexpr (std::is_same_v<T, GoEndless>) {
        out.done = r->go_endless();
    } else if constexpr (std::is_same_v<T, TutorialStep>) {
        r->advance_tstep();
        out.done = true;
    } else if constexpr (std::is_same_v<T, ToggleSetting>) {
        const auto key = tumbra::SettingKey::find(a.key);
        if (key) meta_.toggle(*key);
        out.done = key.has_value();
    } else if constexpr (std::is_same_v<T, SetSetting>) {
        const auto key = tumbra::SettingKey::find(a.key);
        // Switches are refused here, as they change through ToggleSetting; an unknown key is
        // refused as well.
        out.done = key && !key->row().is_switch();
        if (out.done) meta_.set_value(*key, a.value);
    } else if constexpr (std::is_same_v<T, EndTutorial>) {
        return end_tutorial(a.finished);
    } else if constexpr (std::is_same_v<T, Resume>) {
        auto saved = meta_.load_run();
        // With no saved run to load, the action is refused and the run in play stays as it was.
        if (!saved) return out;
        run_ = std::move(saved);
        // A run saved before runs had ids takes one now, before its recording starts.
        if (run_->run_id.empty()) run_->run_id = tumbra::Meta::new_run_id();
        // The run held in memory while its file could not follow it is written again.
        dirty_ = true;
        // Taken once the id is set, so the recording is matched against, or begun from, the text
        // that the next save will write.
        const std::string now = run_->save_text();
        const auto file = recording_file_.read_text();
        if (!file || !recording_.resume(*file, now)) {
            // Its recording is lost or from another build: one from the saved run on.
            RecordingHeader h;
            h.version = std::string(tumbra::build_version());
            // With a save in the header, begin_replay loads it instead of dealing, so set, level
            // and seed can stay unset.
            h.from_save = run_->to_save();
            recording_.begin(std::move(h), now);
        }
        out.done = true;
    } else if constexpr (std::is_same_v<T, LeaveRun>) {
        // A run whose end was shown is left for good: its end screen is not shown again.
        if (run_ && tumbra::phase_ended(run_->s.phase))
            meta_.leave_end(*run_);
        else if (a.forget)
            meta_.clear_run();
        // Only the lines are cleared; run_ keeps the run until something else replaces it.
        last_unlocked_.clear();
        out.done = true;
    } else {
        // The condition depends on T, so it fails only when this branch is compiled for a type: a
        // new action without a branch above stops the build.
        static_assert(sizeof(T) == 0, "an action without a rule");
    }
    return out;
}

Outcome Session::start_run(const Start& a) {
    run_ = std::make_unique<tumbra::Run>();
    // Asked for once and used for both the deal and the header, so a replay deals with the same
    // locked content even after the profile has unlocked more.
    std::vector<std::string> locked = meta_.locked_keys();
    run_->start(a.set, a.level, a.seed, locked, a.table);
    if (a.seeded) run_->mark_seeded();
    // The id the run's saves carry, from the first: its recording holds it too.
    run_->run_id = tumbra::Meta::new_run_id();
    meta_.note_start(*run_);
    send("run_start", {{"set", a.set}, {"level", a.level}, {"table", a.table}});
    RecordingHeader h;
    h.version = std::string(tumbra::build_version());
    h.set = a.set;
    h.level = a.level;
    // Read back from the run's saved form rather than from the action, so the header holds the
    // seed the run itself keeps; 0 if the save names none.
    h.seed = run_->to_save().value("seed", std::int64_t{0});
    h.table = a.table;
    h.locked = std::move(locked);
    h.seeded = a.seeded;
    h.run_id = run_->run_id;
    recording_.begin(std::move(h), run_->save_text());
    dirty_ = true;
    Outcome out;
    out.done = true;
    return out;
}

// Repeats the steps of start_run in the same order, but without note_start, the usage event or
// dirty_. When the save cannot be read it returns false, and the run that was in play is already
// gone.
bool Session::begin_replay(const RecordingHeader& h) {
    run_ = std::make_unique<tumbra::Run>();
    if (h.from_save) {
        if (!run_->from_save(*h.from_save)) return false;
    } else {
        run_->start(h.set, h.level, h.seed, h.locked, h.table);
        if (h.seeded) run_->mark_seeded();
        run_->run_id = h.run_id;
    }
    recording_.stop();
    return true;
}

Outcome Session::score(const Score& a) {
    tumbra::Run& r = *run_;
    Outcome out;
    out.score = r.score(a.box);
    // A refused score returns before any feat, discovery or event is touched.
    if (!out.score) return out;
    out.done = true;
    using Kind = tumbra::ScoreEvent::Kind;
    const bool won = out.has(Kind::RunWon);
    // A slam holds the rebuild (and its save) back, so the run goes to disk now; without one the
    // rebuild saves it.
    save_now_ = won || out.has(Kind::PointWon);
    // Checked before record_run_end, which takes these feats to list them among the lines of the
    // run's end.
    out.feats = meta_.check(&r, won);
    const bool pit_cleared = out.has(Kind::NightCleared);
    if (pit_cleared || won) meta_.discover("boss", r.s.boss);
    // An unset tutorial flag counts as no tutorial.
    if (pit_cleared && !r.s.tutorial.value_or(false))
        send("night_cleared", {{"night", r.s.ante}, {"level", r.s.level}, {"table", r.s.table}});
    if (won || out.has(Kind::RunLost)) record_run_end(won, out.feats);
    return out;
}

void Session::record_run_end(bool won, const std::vector<const tumbra::Data::Feat*>& feats) {
    const tumbra::Run& r = *run_;
    // Replaces the lines of the run before, so it has to come ahead of the two loops that append
    // to them.
    last_unlocked_ = meta_.record_end(r, won);
    send("run_end", {{"result", won ? "won" : "lost"},
                     {"night", r.s.ante},
                     {"level", r.s.level},
                     {"set", r.s.set},
                     {"table", r.s.table},
                     {"boss", r.s.boss},
                     {"charms", r.s.relics.size()},
                     {"dice", r.s.dice.size()}});
    // Feats of the last score join the run end's lines, with no moment of their own.
    for (const auto* f : feats) last_unlocked_.push_back(feat_line(*f));
    // A second check, now that the profile holds the finished run, may earn feats the first could
    // not. They go into these lines only, not into the outcome.
    for (const auto* f : meta_.check(&r, won)) last_unlocked_.push_back(feat_line(*f));
}

// Marks the tutorial as done in the profile and drops its run. A finished tutorial leads straight
// into a standard run, unless a saved run exists: then run_ stays empty and the saved one is not
// overwritten.
Outcome Session::end_tutorial(bool finished) {
    send("tutorial_end", {{"finished", finished}});
    tumbra::Profile& p = meta_.profile();
    for (const char* tip : {"hold", "score", "shop"}) p.tips.insert(tip);
    p.tutorialDone = true;
    meta_.save();
    run_.reset();
    Outcome out;
    out.done = true;
    if (finished && !meta_.load_run()) {
        run_ = std::make_unique<tumbra::Run>();
        run_->start("standard", 1, -1, meta_.locked_keys(), "standard");
        run_->run_id = tumbra::Meta::new_run_id();  // its end is recorded once, as any run's
        send("run_start",
             {{"set", "standard"}, {"level", 1}, {"table", "standard"}, {"after_tutorial", true}});
        // Set, level and table keep the header's defaults, which must match the values passed to
        // start above, or a replay would deal another run.
        RecordingHeader h;
        h.version = std::string(tumbra::build_version());
        h.seed = run_->to_save().value("seed", std::int64_t{0});
        h.locked = meta_.locked_keys();
        h.run_id = run_->run_id;
        recording_.begin(std::move(h), run_->save_text());
        dirty_ = true;
    }
    return out;
}

bool Session::save_run() {
    if (!run_ || run_->s.tutorial.value_or(false) || !dirty_) return false;
    // A failed write leaves dirty_ set, so the next call tries again.
    dirty_ = !meta_.save_run(*run_);
    write_recording();
    ++saves_;
    return true;
}

// Called right after the run's own save, so that the two files describe the same state when Resume
// compares them.
void Session::write_recording() {
    if (run_ && recording_.active()) recording_file_.write(recording_.text(run_->save_text()));
}

std::unique_ptr<tumbra::Run> Session::saved_run() const {
    return meta_.load_run();
}

// dirty_ is left alone, so putting the ended run back does not by itself cause a save.
bool Session::resume_shown_end() {
    auto end = meta_.take_shown_end();
    if (!end) return false;
    run_ = std::move(end->run);
    last_unlocked_ = std::move(end->unlocked);
    return true;
}

std::vector<std::string> Session::take_notices() {
    return meta_.take_notices();
}

std::vector<int> Session::take_fresh() {
    return run_ ? run_->take_fresh() : std::vector<int>{};
}

// Needs a run in play. The run is marked changed when the reference is handed out, so fetch it
// anew after a save: a change through an old reference would not be noticed.
tumbra::Run& SetUp::run(Session& s) {
    s.dirty_ = true;
    return *s.run_;
}

// The recording is not touched, so it knows nothing of the run put in.
void SetUp::put(Session& s, std::unique_ptr<tumbra::Run> run) {
    s.run_ = std::move(run);
    s.dirty_ = true;
}

tumbra::Meta& SetUp::meta(Session& s) {
    return s.meta_;
}

void SetUp::set_unlocked(Session& s, std::vector<std::string> lines) {
    s.last_unlocked_ = std::move(lines);
}

}  // namespace session
