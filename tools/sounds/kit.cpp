/*
 * Makes short sounds sample by sample, either by ticking an STK instrument or by plain synthesis,
 * and reshapes finished clips in place. Struck and swept noise comes from the caller's Dice, one
 * draw a frame, so changing a burst's length or the order of calls shifts every later draw from
 * that Dice. The STK shakers use the global rand() instead, which is reseeded from the Dice for
 * each shake.
 */
#include "kit.hpp"

#include <stk/BiQuad.h>
#include <stk/Instrmnt.h>
#include <stk/Shakers.h>
#include <stk/Stk.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sounds {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Decay per sample for a fall of 60 dB over `seconds`.
double decay_factor(double seconds) {
    // Multiplying by this once a frame reaches 0.001, which is -60 dB, after seconds * kRate
    // frames. The time must be above zero.
    return std::pow(0.001, 1.0 / (seconds * kRate));
}
}  // namespace

Dice::Dice(std::uint32_t seed) : gen_(seed) {}

double Dice::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(gen_);
}

int Dice::below(int n) {
    // Both ends of the distribution are included, hence n - 1: below(2) gives 0 or 1. n must be at
    // least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(gen_);
}

void setup_stk() {
    stk::Stk::setSampleRate(kRate);
    stk::Stk::setRawwavePath("/usr/share/stk/rawwaves/");
    stk::Stk::showWarnings(false);
}

double note_hz(int midi) {
    // Dividing by 12.0 keeps the fraction: note 60 gives 2 to the -0.75, about 261.6 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Clip play_note(stk::Instrmnt& instrument, double frequency, double amplitude, double hold, double tail) {
    Clip c = Clip::mono(hold + tail);
    const std::size_t off = frame_at(hold);
    instrument.noteOn(frequency, amplitude);
    for (std::size_t i = 0; i < c.frames(); ++i) {
        // A clip that ends no later than the hold never gets this release, and the fade below is
        // all that closes it.
        if (i == off) instrument.noteOff(0.5);
        c.samples[i] = static_cast<float>(instrument.tick());
    }
    fade_out(c, 0.03);
    return c;
}

Clip shake(Dice& dice, int type, double energy, double seconds, double objects) {
    std::srand(dice.next());
    stk::Shakers shaker(type);
    // Zero or less, as by default, leaves the shaker type its own number of objects.
    if (objects > 0) shaker.controlChange(11, objects);
    Clip c = Clip::mono(seconds);
    shaker.noteOn(400.0, energy);
    for (float& s : c.samples) s = static_cast<float>(shaker.tick());
    return c;
}

Clip ring(double base, const std::vector<Partial>& partials, double seconds) {
    Clip c = Clip::mono(seconds);
    for (const Partial& p : partials) {
        const double w = 2 * kPi * base * p.ratio / kRate;
        // A partial at or above half the sample rate would fold back as a false tone: 27000 Hz
        // would sound at 17100.
        if (base * p.ratio >= kRate / 2.0) continue;
        const double k = decay_factor(p.decay);
        double env = p.level;
        for (std::size_t i = 0; i < c.frames(); ++i, env *= k) {
            // Half a millisecond to sound: struck, not switched on with a click.
            const double onset = std::min(1.0, static_cast<double>(i) / (0.0005 * kRate));
            c.samples[i] += static_cast<float>(onset * env * std::sin(w * static_cast<double>(i)));
        }
    }
    return c;
}

Clip knock(Dice& dice, const std::vector<double>& frequencies, double q, double burst, double seconds) {
    Clip c = Clip::mono(seconds);
    std::vector<stk::BiQuad> bodies(frequencies.size());
    // The pole radius sets a bandwidth of about frequency / q: 3300 Hz at q 8 is some 412 Hz wide,
    // a radius near 0.971. A positive q keeps it below 1, so the ringing dies out.
    for (std::size_t i = 0; i < bodies.size(); ++i)
        bodies[i].setResonance(frequencies[i], std::exp(-kPi * frequencies[i] / (q * kRate)), true);
    // At least one frame of noise, or a tiny burst would leave the resonators nothing to ring
    // from.
    const std::size_t burst_frames = std::max<std::size_t>(1, frame_at(burst));
    for (std::size_t i = 0; i < c.frames(); ++i) {
        double in = 0;
        if (i < burst_frames) {
            const double fall = 1.0 - static_cast<double>(i) / static_cast<double>(burst_frames);
            in = dice.uniform(-1, 1) * fall * fall;
        }
        double out = 0;
        for (auto& b : bodies) out += b.tick(in);
        c.samples[i] = static_cast<float>(out);
    }
    return c;
}

Clip swish(Dice& dice, double from_hz, double to_hz, double q, double attack, double release) {
    Clip c = Clip::mono(attack + release);
    stk::BiQuad band;
    const std::size_t n = c.frames(), rise = std::max<std::size_t>(1, frame_at(attack));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        // Glides by equal ratios, as pitch is heard: from 220 to 2400 Hz the halfway point is
        // about 727. Both ends must be above zero.
        const double hz = from_hz * std::pow(to_hz / from_hz, t);
        // Retuned every 32 frames, about 0.7 ms, which spares working out the filter for each
        // sample.
        if (i % 32 == 0) band.setResonance(hz, std::exp(-kPi * hz / (q * kRate)), true);
        const double env =
            i < rise ? static_cast<double>(i) / static_cast<double>(rise)
                     : std::pow(1.0 - static_cast<double>(i - rise) / static_cast<double>(n - rise + 1), 2);
        c.samples[i] = static_cast<float>(band.tick(dice.uniform(-1, 1)) * env);
    }
    return c;
}

void low_pass(Clip& c, double hz) {
    // The share of the gap to the input closed at each frame: about 0.12 at 900 Hz, nearer 1 as hz
    // rises.
    const double a = 1.0 - std::exp(-2 * kPi * hz / kRate);
    for (int ch = 0; ch < c.channels; ++ch) {
        // Each channel starts from its own zero, so the sides of a stereo clip do not mix.
        double y = 0;
        for (std::size_t i = 0; i < c.frames(); ++i) {
            float& s = c.samples[i * c.channels + ch];
            y += a * (s - y);
            s = static_cast<float>(y);
        }
    }
}

void high_pass(Clip& c, double hz) {
    // low_pass works in place, so it gets a copy; what it keeps is then taken away from the
    // original.
    Clip low = c;
    low_pass(low, hz);
    for (std::size_t i = 0; i < c.samples.size(); ++i) c.samples[i] -= low.samples[i];
}

void fade_out(Clip& c, double seconds) {
    // A fade longer than the clip is cut to the clip's length, which keeps the backward index in
    // range. Counting from the end, the last frame is multiplied by 0.
    const std::size_t n = std::min(c.frames(), frame_at(seconds));
    for (std::size_t i = 0; i < n; ++i)
        for (int ch = 0; ch < c.channels; ++ch)
            c.samples[(c.frames() - 1 - i) * c.channels + ch] *=
                static_cast<float>(i) / static_cast<float>(n);
}

void decay(Clip& c, double seconds) {
    const double k = decay_factor(seconds);
    double env = 1;
    for (std::size_t i = 0; i < c.frames(); ++i, env *= k)
        for (int ch = 0; ch < c.channels; ++ch) c.samples[i * c.channels + ch] *= static_cast<float>(env);
}

}  // namespace sounds
