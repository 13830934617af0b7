#pragma once
// The building blocks the recipes share: STK instruments rendered into clips, and plain synthesis
// where STK has nothing (noise struck through resonant filters, partials of a ringing body).
#include <cstdint>
#include <random>
#include <vector>

#include "clip.hpp"

namespace stk {
class Instrmnt;
}

namespace sounds {

// Every recipe draws from its own seeded generator, so it renders the same sound on every run.
class Dice {
  public:
    explicit Dice(std::uint32_t seed);
    double uniform(double lo, double hi);
    int below(int n);
    std::uint32_t next() { return gen_(); }

  private:
    std::mt19937 gen_;
};

// Points STK at Debian's instrument waves and sets the sample rate; once, before any recipe.
void setup_stk();

// Plays one note on an STK instrument: on for `hold` seconds, then released and rendered for
// `tail` more.
Clip play_note(stk::Instrmnt& instrument, double frequency, double amplitude, double hold, double tail);

// Shakes one of STK's shakers (its type number) with an energy of 0..1 and renders it. The
// shakers draw from rand(), which is seeded from the dice first.
Clip shake(Dice& dice, int type, double energy, double seconds, double objects = -1);

// A ringing body: sine partials at ratios of the base frequency, each with its own level and
// decay time (seconds to fall by 60 dB).
struct Partial {
    double ratio;
    double level;
    double decay;
};
Clip ring(double base, const std::vector<Partial>& partials, double seconds);

// A knock: a burst of noise `burst` seconds long through resonators at the given frequencies
// (Q about `q`), e.g. a die landing on felt or two clay chips meeting.
Clip knock(Dice& dice, const std::vector<double>& frequencies, double q, double burst, double seconds);

// Noise shaped by a band-pass whose centre glides from `from_hz` to `to_hz`, under an envelope
// of `attack` and `release` seconds: swishes, whooshes and flares.
Clip swish(Dice& dice, double from_hz, double to_hz, double q, double attack, double release);

// A one-pole low-pass over a clip, to dull it.
void low_pass(Clip& c, double hz);
// A one-pole high-pass, to thin it.
void high_pass(Clip& c, double hz);
// Fades the last `seconds` to nothing, so a note cut short does not click.
void fade_out(Clip& c, double seconds);
// Multiplies by an envelope that falls by 60 dB over `decay` seconds.
void decay(Clip& c, double seconds);

double note_hz(int midi);

}  // namespace sounds
