#pragma once
// The slam queue's clock: each slam keeps the stage for a second before the next may start, so
// slams asked for together play one a second, in the order asked.
//   SlamQueue q;
//   q.reserve(now);   // -> now: nothing queued
//   q.reserve(now);   // -> now + 1 s
namespace screens {

inline constexpr double SLAM_SLOT = 1.0;  // seconds each slam keeps before the next may start

class SlamQueue {
  public:
    // The start of a slam asked for at `now`: now, or the queue's free time if that is later.
    double reserve(double now) {
        const double start = now > free_at_ ? now : free_at_;
        free_at_ = start + SLAM_SLOT;
        return start;
    }
    // From this time on the next slam starts at once.
    double free_at() const { return free_at_; }

  private:
    double free_at_ = 0;
};

}  // namespace screens
