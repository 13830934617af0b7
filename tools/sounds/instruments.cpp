/*
 * Renders notes by building a fresh STK instrument for each one, so no ringing carries over from
 * the note before. The struck bars are ticked here for their whole length, while the keyboards and
 * the bass go through play_note, which releases them after the hold. The instruments take their
 * sample rate and wave files from STK's global settings, so setup_stk has to run first.
 */
#include "instruments.hpp"

#include <stk/FreeVerb.h>
#include <stk/ModalBar.h>
#include <stk/Plucked.h>
#include <stk/Rhodey.h>
#include <stk/Wurley.h>

#include <cstdlib>

#include "kit.hpp"

namespace sounds {

namespace {

// Strikes once and never sends a noteOff: the bar dies away by itself, and the closing fade covers
// whatever still rings when the clip ends.
Clip bar(int preset, int midi, double velocity, double seconds, double hardness) {
    stk::ModalBar b;
    b.setPreset(preset);
    b.setStickHardness(hardness);
    b.setStrikePosition(0.6);
    Clip c = Clip::mono(seconds);
    b.noteOn(note_hz(midi), velocity);
    for (float& s : c.samples) s = static_cast<float>(b.tick());
    low_pass(c, 9000);  // the bar's top mode whistles in the high notes otherwise
    fade_out(c, 0.05);
    return c;
}

}  // namespace

Clip vibes(int midi, double velocity, double seconds) {
    return bar(1, midi, velocity, seconds, 0.45);
}

Clip marimba(int midi, double velocity, double seconds) {
    return bar(0, midi, velocity, seconds, 0.55);
}

Clip rhodes(int midi, double velocity, double hold, double tail) {
    stk::Rhodey r;
    return play_note(r, note_hz(midi), velocity, hold, tail);
}

Clip wurli(int midi, double velocity, double hold, double tail) {
    stk::Wurley w;
    return play_note(w, note_hz(midi), velocity, hold, tail);
}

Clip bass(int midi, double velocity, double hold, double tail) {
    // The lowest pitch the string has room for, in Hz. MIDI note 23 is about 30.9 Hz and fits;
    // note 22, about 29.1 Hz, does not.
    stk::Plucked p(30.0);
    // The string's pluck is noise from rand(), which STK seeds from the clock: seed it again so
    // every run plucks the same.
    std::srand(static_cast<unsigned>(midi) * 2654435761u);
    Clip c = play_note(p, note_hz(midi), velocity, hold, tail);
    low_pass(c, 900.0);  // an upright's thumb, not a guitar's pick
    return c;
}

void room(Clip& c, double wet, double size, double tail) {
    stk::FreeVerb verb;
    verb.setRoomSize(size);
    verb.setDamping(0.6);
    verb.setEffectMix(wet);
    // Past the clip's own frames the reverb is fed silence, so the added tail holds only its
    // ringing.
    const std::size_t frames = c.frames() + frame_at(tail);
    Clip out{c.channels, std::vector<float>(frames * static_cast<std::size_t>(c.channels), 0.0f)};
    for (std::size_t i = 0; i < frames; ++i) {
        const bool inside = i < c.frames();
        const double l = inside ? c.samples[i * c.channels] : 0.0;
        // The offset is 0 for mono, which feeds the one channel to both sides, and 1 for stereo,
        // which picks the right.
        const double r = inside ? c.samples[i * c.channels + (c.channels - 1)] : 0.0;
        verb.tick(l, r);
        const stk::StkFrames& f = verb.lastFrame();
        if (c.channels == 1) {
            out.samples[i] = static_cast<float>(0.5 * (f[0] + f[1]));
        } else {
            out.samples[2 * i] = static_cast<float>(f[0]);
            out.samples[2 * i + 1] = static_cast<float>(f[1]);
        }
    }
    c = std::move(out);
}

}  // namespace sounds
