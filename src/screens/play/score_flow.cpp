// Scoring a box: the first tap selects it, the second replays its evaluation and scores it, then
// everything a score sets off, in order: feats, the boss found, the usage events, the end of a
// run, the rebuild, the slams and the toast of the score's notes.
#include <algorithm>

#include "analytics/analytics.hpp"
#include "art/art.hpp"
#include "dice/dice_table.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/slams.hpp"
#include "screens/main.hpp"
#include "screens/play/play_hooks.hpp"
#include "screens/play/play_screen.hpp"
#include "screens/sound.hpp"

namespace screens {
namespace {

void send(const std::string& event, nlohmann::json data) {
    if (auto* a = tumbra::Analytics::get()) a->event(event, data);
}

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The end of a run goes into the profile as soon as it is scored, before its slam, the way the
// run itself is already on disk then.
void record_run_end(Main& main, const tumbra::Run& r, bool won,
                    const std::vector<const tumbra::Data::Feat*>& feats) {
    main.last_unlocked = main.meta().record_end(r, won);
    send("run_end", {{"result", won ? "won" : "lost"},
                     {"night", r.s.ante},
                     {"level", r.s.level},
                     {"set", r.s.set},
                     {"table", r.s.table},
                     {"boss", r.s.boss},
                     {"charms", r.s.relics.size()},
                     {"dice", r.s.dice.size()}});
    // Feats of the last score join the run end's lines, with no moment of their own.
    for (const auto* f : feats) main.last_unlocked.push_back(play_feat_line(*f));
    for (const auto* f : main.meta().check(&r, won)) main.last_unlocked.push_back(play_feat_line(*f));
}

}  // namespace

void PlayScreen::_tap_category(const std::string& box) {
    if (main.busy || !main.run) return;
    const auto& r = run();
    if (r.uses_left(box) > 0 && !r.scoreable(box)) {
        main.toast("Marked Card: fill " + std::string(tumbra::Data::cat(r.next_marked()).name) + " first");
        main.sound().sfx("click", 0.8f);
        return;
    }
    choices.trick_sel = choices.trick_first = -1;
    if (choices.selected != box) {
        choices.selected = box;
        main._tut("select", box);
        main.refresh();
        return;
    }
    score_box(box);
}

void PlayScreen::score_box(const std::string& box) {
    main.busy = true;
    if (run().s.tutorial.value_or(false)) play_coach_pause(main, 30);
    const tumbra::ScoreResult result = run().evaluate(box);
    _replay(result, [this, box] { after_replay(box); });
}

void PlayScreen::after_replay(const std::string& box) {
    if (!main.run) {
        main.busy = false;
        return;
    }
    tumbra::Run& r = *main.run;
    const tumbra::Int before = r.s.score, target = r.target();
    const auto out = r.score(box);
    const std::string& phase = r.s.phase;
    const bool won = phase == "won", slams = phase == "cleared" || won;
    // A slam holds the rebuild (and its save) back, so the run goes to disk now; without one the
    // rebuild below saves it.
    if (slams) main.save_run();
    const auto feats = main.meta().check(&r, won);
    choices.selected.clear();
    main.busy = false;
    choices.just_filled = box;
    const bool target_made = phase == "play" && before < target && r.s.score >= target;
    const bool pit_cleared = phase == "cleared" && r.s.blind == 2;
    if (pit_cleared || won) main.meta().discover("boss", r.s.boss);
    if (pit_cleared && !r.s.tutorial.value_or(false))
        send("night_cleared", {{"night", r.s.ante}, {"level", r.s.level}, {"table", r.s.table}});
    if (won || phase == "over") record_run_end(main, r, won, feats);
    if (slams) {
        const std::string slam = won ? "YOU BEAT THE HOUSE" : pit_cleared ? "NIGHT CLEARED!" : "POINT DONE!";
        _slam(main, slam, [this, box, out, target_made, feats] { after_slam(box, out, target_made, feats); });
        return;
    }
    after_slam(box, out, target_made, feats);
}

void PlayScreen::after_slam(const std::string& box, const std::optional<tumbra::ScoreOutcome>& out,
                            bool target_made, const std::vector<const tumbra::Data::Feat*>& feats) {
    if (!main.run) return;
    tumbra::Run& r = *main.run;
    const std::string phase = r.s.phase;
    const bool won = phase == "won", ended = won || phase == "over";
    if (ended) {
        main.sound().sfx(won ? "win" : "lose");
    } else if (phase == "play") {
        main.sound().sfx("roll", 1.0f, -4.0f);
        main.sound().buzz(30, 0.6f);
    }
    main.refresh();
    choices.just_filled.clear();

    const std::vector<std::string> notes = out ? out->notes : std::vector<std::string>{};
    if (box == "yatzy" && out && out->t.total > 0 && phase == "play") _slam(main, "TUMBRA!");
    for (const auto& note : notes)
        if (starts_with(note, "Upper bonus") || starts_with(note, "TUMBRA! bonus")) _slam(main, upper(note));
    if (target_made) _slam(main, "TARGET MADE!");
    if (!ended)
        for (const auto* f : feats) play_feat_moment(main, *f);
    main._tut("score", box);

    if (notes.empty()) return;
    std::string joined;
    for (const auto& note : notes) joined += (joined.empty() ? "" : " · ") + note;
    main.toast(joined);
    const glm::vec2 w = main.ui().window_size();
    for (const auto& note : notes) {
        if (note.find("shattered") != std::string::npos) {
            main.sound().sfx("shatter");
            if (table_->ui()) main.burst({w.x * 0.5f, w.y * 0.45f}, hex(0xcfe6ee), 14, "glass_shard");
        } else if (note.find('$') != std::string::npos) {
            main.sound().sfx("coin", 1.0f, -3.0f);
        }
    }
}

}  // namespace screens
