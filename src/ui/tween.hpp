#pragma once
// Property animation: a tween is a sequence of steps; each step runs its tweeners in parallel
// and ends when the longest has finished. By default every tweener starts a new step; in parallel
// mode, or after parallel(), it joins the current step.
//   auto t = ui.tween(button);
//   t->property(ui::props::scale(button), glm::vec2(0.95f, 0.93f), 0.05f);
//   t->property(ui::props::scale(button), glm::vec2(1.0f), 0.18f).trans(ui::Trans::Back).ease(ui::Ease::Out);
//   t->callback([&] { done(); });
// A property tweener takes its start value when it starts (after its delay) unless from() gave one.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/easing.hpp"
#include "ui/properties.hpp"

namespace ui {

class Tweener {
  public:
    virtual ~Tweener() = default;
    // Advances by dt; returns true once finished, with the time left over in dt.
    virtual bool step(float& dt) = 0;
    virtual void reset() = 0;
};

template <class T>
class PropertyTweener : public Tweener {
  public:
    PropertyTweener(Property<T> prop, T to, float duration, Trans trans, Ease how)
        : prop_(std::move(prop)), to_(to), duration_(duration), trans_(trans), ease_(how) {}

    PropertyTweener& from(T v) {
        from_ = v;
        return *this;
    }
    PropertyTweener& trans(Trans t) {
        trans_ = t;
        return *this;
    }
    PropertyTweener& ease(Ease e) {
        ease_ = e;
        return *this;
    }
    PropertyTweener& delay(float seconds) {
        delay_ = seconds;
        return *this;
    }

    bool step(float& dt) override {
        elapsed_ += dt;
        if (elapsed_ < delay_) {
            dt = 0;
            return false;
        }
        if (!started_) {
            started_ = true;
            start_ = from_ ? *from_ : prop_.get();
        }
        const float run = elapsed_ - delay_;
        if (run >= duration_) {
            prop_.set(to_);
            dt = run - duration_;
            return true;
        }
        const float k = ui::ease(run / duration_, trans_, ease_);
        prop_.set(static_cast<T>(start_ + (to_ - start_) * k));
        dt = 0;
        return false;
    }
    void reset() override {
        elapsed_ = 0;
        started_ = false;
    }

  private:
    Property<T> prop_;
    T to_;
    std::optional<T> from_;
    T start_{};
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    bool started_ = false;
    Trans trans_;
    Ease ease_;
};

class Tween {
  public:
    // Every later tweener joins the current step (on) or starts a new one (off, the default).
    Tween& set_parallel(bool on = true) {
        parallel_mode_ = on;
        return *this;
    }
    // 0 repeats forever; n runs the whole sequence n times.
    Tween& set_loops(int n = 0) {
        loops_ = n;
        return *this;
    }
    // A motion of ambience (a breathing button): it keeps frames coming only at the slower
    // ambient rate.
    Tween& set_ambient(bool on = true) {
        ambient_ = on;
        return *this;
    }
    bool ambient() const { return ambient_; }
    // Runs on the platform's clock whatever the game speed: a toast's reading time, a fling.
    Tween& set_real_time(bool on = true) {
        real_time_ = on;
        return *this;
    }
    bool real_time() const { return real_time_; }
    // Defaults for the tweeners added after this call.
    Tween& set_trans(Trans t) {
        trans_ = t;
        return *this;
    }
    Tween& set_ease(Ease e) {
        ease_ = e;
        return *this;
    }
    // The next tweener joins the current step.
    Tween& parallel() {
        join_next_ = true;
        return *this;
    }

    template <class T>
    PropertyTweener<T>& property(Property<T> prop, T to, float duration) {
        auto tw = std::make_unique<PropertyTweener<T>>(std::move(prop), to, duration, trans_, ease_);
        auto& ref = *tw;
        append(std::move(tw));
        return ref;
    }
    Tween& callback(std::function<void()> fn);
    Tween& interval(float seconds);

    std::function<void()> on_finished;

    // Advances by dt; returns true when the tween has finished.
    bool step(float dt);
    void kill() { killed_ = true; }
    bool finished() const { return finished_ || killed_; }

  private:
    void append(std::unique_ptr<Tweener> tw);

    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    std::size_t current_ = 0;
    int loops_ = 1;
    int loops_done_ = 0;
    bool parallel_mode_ = false;
    bool ambient_ = false;
    bool real_time_ = false;
    bool join_next_ = false;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    bool finished_ = false;
    bool killed_ = false;
};

}  // namespace ui
