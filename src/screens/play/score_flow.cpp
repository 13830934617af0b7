// Scoring a box: the first tap selects it, the second replays its evaluation and has the session
// score it (feats, the boss found, the usage events and the end of a run are its own), then the
// slams, the rebuild, the sounds and the toast of the score's notes.
#include "dice/dice_table.hpp"
#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/slams.hpp"
#include "screens/main.hpp"
#include "screens/play/play_hooks.hpp"
#include "screens/play/play_screen.hpp"
#include "session/sound.hpp"

namespace screens {

void PlayScreen::_tap_category(const std::string& box) {
    if (!main.run()) return;
    const auto& r = run();
    if (r.uses_left(box) > 0 && !r.scoreable(box)) {
        main.toast("Marked Card: fill " + std::string(tumbra::Data::cat(r.next_marked()).name) + " first");
        main.sound().sfx("click", 0.8f);
        return;
    }
    choices.trick_sel = choices.trick_first = -1;
    cursor_ = box;  // Enter goes on from the box last tapped
    if (choices.selected != box) {
        choices.selected = box;
        main._tut("select", box);
        main.refresh();
        return;
    }
    score_box(box);
}

void PlayScreen::score_box(const std::string& box) {
    main.session().set_busy(true);
    if (run().s.tutorial.value_or(false)) play_coach_pause(main, 30);
    const tumbra::ScoreResult result = run().evaluate(box);
    _replay(result, [this, box] { after_replay(box); });
}

void PlayScreen::after_replay(const std::string& box) {
    if (!main.run()) {
        main.session().set_busy(false);
        return;
    }
    main.session().set_busy(false);
    const session::Outcome out = main.session().act(session::Score{box});
    choices.selected.clear();
    choices.just_filled = box;
    using Kind = tumbra::ScoreEvent::Kind;
    const bool won = out.has(Kind::RunWon);
    if (won || out.has(Kind::PointWon)) {
        const std::string slam = won                           ? "YOU BEAT THE HOUSE"
                                 : out.has(Kind::NightCleared) ? "NIGHT CLEARED!"
                                                               : "POINT DONE!";
        _title_slam(
            main, slam, [this, box, out] { after_slam(box, out); },
            won ? session::SoundName("win") : session::SoundName("coin"));
        return;
    }
    after_slam(box, out);
}

void PlayScreen::after_slam(const std::string& box, const session::Outcome& out) {
    if (!main.run()) return;
    using Kind = tumbra::ScoreEvent::Kind;
    const bool won = out.has(Kind::RunWon), ended = won || out.has(Kind::RunLost);
    const bool playing = main.run()->s.phase == tumbra::Phase::Play;
    main.refresh();
    choices.just_filled.clear();

    if (!out.score) return;
    const tumbra::ScoreOutcome& score = *out.score;
    if (box == "yatzy" && score.t.total > 0 && playing) _slam(main, "TUMBRA!");
    // The bonuses' notes are their slams' words.
    for (const auto& e : score.events)
        if ((e.kind == Kind::UpperBonus || e.kind == Kind::TumbraBonus) && e.note >= 0)
            _slam(main, upper(score.notes[static_cast<std::size_t>(e.note)]));
    if (out.has(Kind::TargetMade)) _slam(main, "TARGET MADE!", {}, "target");
    if (!ended)
        for (const auto* f : out.feats) play_feat_moment(main, *f);
    // Its sounds and the coach's report, now that its slams are on the stage.
    main.session().give_held_feedback();

    if (score.notes.empty()) return;
    std::string joined;
    for (const auto& n : score.notes) joined += (joined.empty() ? "" : " · ") + n;
    main.toast(joined);
    const glm::vec2 w = main.ui().window_size();
    for (const auto& e : score.events)
        if (e.kind == Kind::GlassShattered && table_->ui())
            main.burst({w.x * 0.5f, w.y * 0.45f}, hex(0xcfe6ee), 14, "glass_shard");
}

}  // namespace screens
