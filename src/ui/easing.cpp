#include "ui/easing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

// The "in" form of each curve; out and in-out are built from it.
float ease_in(float t, Trans trans) {
    switch (trans) {
        case Trans::Linear:
            return t;
        case Trans::Sine:
            return 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
        case Trans::Quad:
            return t * t;
        case Trans::Cubic:
            return t * t * t;
        case Trans::Back: {
            constexpr float s = 1.70158f;  // the usual overshoot of about 10%
            return t * t * ((s + 1.0f) * t - s);
        }
    }
    return t;
}

}  // namespace

float ease(float t, Trans trans, Ease how) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (how) {
        case Ease::In:
            return ease_in(t, trans);
        case Ease::Out:
            return 1.0f - ease_in(1.0f - t, trans);
        case Ease::InOut:
            return t < 0.5f ? ease_in(2.0f * t, trans) / 2.0f : 1.0f - ease_in(2.0f - 2.0f * t, trans) / 2.0f;
    }
    return t;
}

}  // namespace ui
