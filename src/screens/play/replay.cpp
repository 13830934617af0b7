// The score replay on the pad: the box's final numbers at once, then each step of its log in
// turn (a die bounces or a charm wiggles, its text floats up, a chip flies into the pad, a tick
// climbs in pitch), then the total lands: sound, haptics, sparks, shake, the card total counting.
#include <algorithm>

#include "dice/dice_table.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/kit/fit_text.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/play/play_screen.hpp"
#include "screens/play/replay_effects.hpp"
#include "session/sound.hpp"

namespace screens {
namespace {

gfx::Rect rect_of(ui::Control* c) {
    return c ? c->global_rect() : gfx::Rect{};
}

}  // namespace

void PlayScreen::_replay(const tumbra::ScoreResult& r, std::function<void()> done) {
    if (!pad_.total || r.log.empty()) return done();
    // The box's name alone fits at body size even where the longer head line stepped down.
    pad_.name->set_text(upper(tumbra::Data::cat(r.cat).name));
    pad_.name->set_font_size(T_B);
    pad_.name->set_font(font_for(T_B));
    pad_.chips->set_text(_chips_text(r.chips));
    pad_.mult->set_text(_mult_text(r.mult));
    pad_.total->set_text(short_number(r.total));
    const float step = replay_step_time(r.log.size(), main.meta().setting("fast"));
    replaying_.emplace();
    replaying_->result = r;
    replaying_->done = std::move(done);
    replaying_->next = main.ui().after(
        0.15f, [this, step] { replay_step(0, step); }, main.screen_area());
    main.skip_tap = [this] { skip_replay(); };
}

void PlayScreen::replay_step(std::size_t k, float step) {
    const tumbra::ScoreResult& r = replaying_->result;
    // The pad is gone when something rebuilt the screen: the rest is only for the eye.
    if (k >= r.log.size() || pad_alive_.expired()) return replay_land(true);
    const tumbra::ScoreStep& s = r.log[k];
    auto& ui = main.ui();
    ui::Control* anchor = pad_.total;
    if (s.die && *s.die >= 0 && *s.die < static_cast<int>(main.dice_nodes.size())) {
        anchor = main.dice_nodes[static_cast<std::size_t>(*s.die)];
        table_->pop(*s.die);
    } else if (s.relic && *s.relic >= 0 && *s.relic < static_cast<int>(main.relic_nodes.size())) {
        anchor = main.relic_nodes[static_cast<std::size_t>(*s.relic)];
        wiggle(ui, anchor);
    }
    float_text(ui, main.moments(), rect_of(anchor), s.text, s.cls);
    if (s.cls == "c") fly_chip(main.moments(), anchor, pad_.chips, "c", cosmetic_);
    if (s.cls == "m") fly_chip(main.moments(), anchor, pad_.mult, "m", cosmetic_);
    // A long replay climbs in pitch.
    const float pitch = std::min(1.25f, 0.85f + 0.015f * static_cast<float>(k));
    main.sound().sfx(s.cls == "m" ? session::SoundName("mult") : session::SoundName("chip"), pitch, -10.0f,
                     "Count");
    replaying_->next = ui.after(
        step, [this, k, step] { replay_step(k + 1, step); }, main.screen_area());
}

// The total lands: sound, haptics, sparks, shake and the card total, counting up or, after a
// skip, at once.
void PlayScreen::replay_land(bool counting) {
    auto& ui = main.ui();
    const tumbra::ScoreResult& r = replaying_->result;
    replaying_->landed = true;
    const auto& s = run().s;
    const tumbra::Int target = std::max<tumbra::Int>(1, run().target());
    const tumbra::Int card = s.score, total = r.total;
    main.sound().sfx("score");
    if (card + total >= target)
        main.sound().buzz_twice(ui, 45);
    else if (total * 4 >= target)
        main.sound().buzz(60, 0.9f);
    else
        main.sound().buzz(30, 0.6f);
    if (!pad_alive_.expired()) {
        pad_.total->set_text(short_number(total));
        const gfx::Rect at = pad_.total->global_rect();
        const auto sparks = static_cast<int>(std::clamp<tumbra::Int>(8 + 40 * total / target, 8, 40));
        main.burst(at.pos + at.size * 0.5f, GOLD, sparks);
        if (total * 4 >= target)
            main.shake(2 + 4 * std::min(1.0f, static_cast<float>(total) / static_cast<float>(target)));
        // The card total counts up inside its slot, at the size its final text fits, so the row
        // stays put.
        ui::Label* big = score_label_;
        const std::string last = short_number(card + total, 1000000);
        const float size = fit_size(last, big->given_font_size(), score_room_, T_H);
        big->set_font_size(size);
        big->set_font(font_for(size));
        big->set_text(last);
        if (counting) {
            replaying_->count = ui.tween(big);
            replaying_->count->property(
                ui::props::method(
                    big,
                    [big](float v) {
                        big->set_text(short_number(static_cast<tumbra::Int>(std::llround(v)), 1000000));
                    },
                    static_cast<float>(card)),
                static_cast<float>(card + total), 0.45f);
            bump(ui, pad_.total, 1.4f, 0.08f, 0.15f);
        }
    }
    if (!counting) return replay_done();
    replaying_->next = ui.after(
        0.45f, [this] { replay_done(); }, main.screen_area());
}

void PlayScreen::replay_done() {
    Replaying ending = std::move(*replaying_);
    replaying_.reset();
    main.skip_tap = nullptr;
    ending.done();
}

// Skipped, the steps left make no sound or float; the landing's sound plays once, and the
// score goes to the session as after a whole replay.
void PlayScreen::skip_replay() {
    if (!replaying_) return;
    main.ui().cancel_timer(replaying_->next);
    if (!replaying_->landed) return replay_land(false);
    if (replaying_->count) {
        replaying_->count->kill();
        if (!pad_alive_.expired())
            score_label_->set_text(short_number(run().s.score + replaying_->result.total, 1000000));
    }
    replay_done();
}

}  // namespace screens
