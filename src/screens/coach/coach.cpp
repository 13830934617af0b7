// The coach's state: which step is on, what moves it on, its pauses, which presses it lets
// through, and the end of the tutorial.
#include "screens/coach/coach.hpp"

#include <algorithm>
#include <cstdlib>

#include "analytics/analytics.hpp"
#include "meta/meta.hpp"
#include "screens/kit/slams.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"
#include "ui/button.hpp"

namespace screens {
namespace {

// How long the coach keeps quiet after an action, so the player sees what it did.
float pause_after(std::string_view kind) {
    if (kind == "roll") return 0.9f;
    if (kind == "play") return 1.0f;
    if (kind == "collect") return 0.35f;
    if (kind == "trickuse") return 0.6f;
    return 0;
}

}  // namespace

Coach::Coach(Main& main) : main_(main) {
    holder_ = main_.ui().layer(COACH_LAYER)->add<ui::Control>();
    holder_->name = "coach";
    holder_->set_full_rect();
    holder_->mouse_filter = ui::MouseFilter::Ignore;
}

bool Coach::active() const {
    const auto& run = main_.run();
    return run && main_.view() == View::Game && run->s.tutorial.value_or(false) &&
           run->s.tstep.value_or(0) < TUT_STEPS;
}

std::optional<CoachStep> Coach::_coach_step() const {
    if (!active()) return std::nullopt;
    CoachStep s{&TUT[static_cast<std::size_t>(main_.run()->s.tstep.value_or(0))], ""};
    s.at = std::string(s.def->at);
    if (s.def->do_ == "hold") {
        // The arrow walks from die to die as they are held.
        const auto& dice = main_.run()->s.dice;
        for (int i : hold_dice(*s.def)) {
            if (i < static_cast<int>(dice.size()) && !dice[static_cast<std::size_t>(i)].held) {
                s.at = "die:" + std::to_string(i);
                break;
            }
        }
    }
    return s;
}

void Coach::report(const std::string& kind, const std::string& arg) {
    const auto s = _coach_step();
    if (!s || kind != s->def->do_) return;
    bool done = true;
    if (kind == "hold") {
        const auto& dice = main_.run()->s.dice;
        for (int i : hold_dice(*s->def))
            done = done && i < static_cast<int>(dice.size()) && dice[static_cast<std::size_t>(i)].held;
    } else if (kind == "select" || kind == "score" || kind == "pick" || kind == "buy") {
        done = arg == s->def->arg;
    }
    if (!done) return;
    main_.session().act(session::TutorialStep{});
    if (kind == "score") {
        // Until the slams this score set off have had the stage.
        const double after_slams = slam_free_at(main_) + 0.3 - main_.ui().now();
        return pause(std::max(0.7f, static_cast<float>(after_slams)));
    }
    if (const float p = pause_after(kind); p > 0) return pause(p);
    main_.ui().defer([this] { update(); }, holder_);
}

void Coach::pause(float seconds) {
    const int serial = ++pause_serial_;
    waiting_ = true;
    remove_overlay();
    main_.ui().after(
        seconds,
        [this, serial] {
            if (serial != pause_serial_) return;  // a later pause took its place
            waiting_ = false;
            update();
        },
        holder_);
}

void Coach::update() {
    if (waiting_) return;
    const auto s = _coach_step();
    const std::string key = s ? "t" + std::to_string(main_.run()->s.tstep.value_or(0)) : "";
    if (s && key == key_ && overlay()) {
        target_ = s->at;  // the "hold" steps' arrow moves on
        return;
    }
    remove_overlay();
    if (!s) return;
    key_ = key;
    target_ = s->at;
    clear_ = s->def->clear;
    scroll_into_view();
    build_overlay(*s);
    _coach_layout();
}

void Coach::remove_overlay() {
    if (auto o = overlay_.lock()) o->queue_free();
    overlay_.reset();
    arrow_ = ripple_ = bubble_ = nullptr;
    exit_ = nullptr;
    key_.clear();
    exit_armed_ = false;
}

ui::Control* Coach::overlay() const {
    auto o = overlay_.lock();
    return o ? o.get() : nullptr;
}

std::optional<gfx::Rect> Coach::target_rect() const {
    if (target_.empty()) return std::nullopt;
    ui::Control* c = nullptr;
    if (target_.rfind("die:", 0) == 0) {
        // The die's square on the dice table, while the table is on screen and has that die.
        const int i = std::atoi(target_.c_str() + 4);
        if (i >= 0 && i < static_cast<int>(main_.dice_nodes.size()))
            c = main_.dice_nodes[static_cast<std::size_t>(i)];
    } else {
        c = main_.marked(target_);
    }
    if (!c || !c->visible_in_tree() || !c->ui()) return std::nullopt;
    return c->global_rect();
}

bool Coach::blocks(glm::vec2 pos) const {
    if (!active()) return false;
    if (waiting_) return true;
    if (exit_ && exit_->global_rect().contains(pos)) return false;
    const auto s = _coach_step();
    if (!s || s->def->do_ == "next") return false;  // the overlay's full-screen button takes the tap
    const auto t = target_rect();
    if (!t) return true;
    const gfx::Rect grown{t->pos - glm::vec2(8), t->size + glm::vec2(16)};
    return !grown.contains(pos);
}

void Coach::_coach_next() {
    if (!active()) return;
    main_.sound().sfx("click", 1.1f, -6.0f);
    main_.session().act(session::TutorialStep{});
    if (main_.run()->s.tstep.value_or(0) >= TUT_STEPS) return end(true);
    update();
}

void Coach::end(bool finished) {
    remove_overlay();
    waiting_ = false;
    ++pause_serial_;
    // The play screen forgets its chosen box and trick when it is next entered. A finished
    // tutorial goes on into a first run unless a saved one waits.
    main_.session().act(session::EndTutorial{finished});
    main_.go(main_.run() ? View::Game : View::Menu);
}

}  // namespace screens
