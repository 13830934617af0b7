#include "ui/tween.hpp"

namespace ui {
namespace {

class CallbackTweener : public Tweener {
  public:
    explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}
    bool step(float&) override {
        if (!done_ && fn_) fn_();
        done_ = true;
        return true;
    }
    void reset() override { done_ = false; }

  private:
    std::function<void()> fn_;
    bool done_ = false;
};

class IntervalTweener : public Tweener {
  public:
    explicit IntervalTweener(float seconds) : seconds_(seconds) {}
    bool step(float& dt) override {
        elapsed_ += dt;
        if (elapsed_ < seconds_) {
            dt = 0;
            return false;
        }
        dt = elapsed_ - seconds_;
        return true;
    }
    void reset() override { elapsed_ = 0; }

  private:
    float seconds_;
    float elapsed_ = 0;
};

}  // namespace

void Tween::append(std::unique_ptr<Tweener> tw) {
    if (steps_.empty() || !(parallel_mode_ || join_next_)) steps_.emplace_back();
    join_next_ = false;
    steps_.back().push_back(std::move(tw));
}

Tween& Tween::callback(std::function<void()> fn) {
    append(std::make_unique<CallbackTweener>(std::move(fn)));
    return *this;
}

Tween& Tween::interval(float seconds) {
    append(std::make_unique<IntervalTweener>(seconds));
    return *this;
}

bool Tween::step(float dt) {
    if (killed_ || finished_) return true;
    // Time left over when a step ends flows into the next, so sequences keep exact timing.
    bool any_time_used_this_loop = false;
    while (current_ < steps_.size()) {
        auto& step_tweeners = steps_[current_];
        bool all_done = true;
        float leftover = dt;
        for (auto& tw : step_tweeners) {
            float rest = dt;
            if (!tw->step(rest)) all_done = false;
            leftover = std::min(leftover, rest);
            if (killed_) return true;
        }
        if (!all_done) return false;
        if (leftover < dt) any_time_used_this_loop = true;
        dt = leftover;
        ++current_;
        if (current_ == steps_.size()) {
            ++loops_done_;
            const bool again = loops_ == 0 || loops_done_ < loops_;
            // An endless loop that takes no time would spin forever: end it instead.
            if (!again || (loops_ == 0 && !any_time_used_this_loop)) break;
            current_ = 0;
            any_time_used_this_loop = false;
            for (auto& s : steps_)
                for (auto& tw : s) tw->reset();
            if (dt <= 0) return false;
        }
    }
    finished_ = true;
    if (on_finished) on_finished();
    return true;
}

}  // namespace ui
