// The band playing what `arrange` wrote, into one stereo loop.
#include <stk/FileWvIn.h>

#include "instruments.hpp"
#include "kit.hpp"
#include "music.hpp"

namespace sounds {

namespace {

// One of STK's recorded drum waves, whole, at our rate.
Clip drum_wave(const char* file) {
    stk::FileWvIn wave(stk::Stk::rawwavePath() + file, true);
    Clip c;
    while (!wave.isFinished()) c.samples.push_back(static_cast<float>(wave.tick()));
    return c;
}

// What each drum sounds like, recorded or made once and then played at every hit.
struct Kit {
    Clip ride = drum_wave("ridecymb.raw");
    Clip chick = drum_wave("hihatcym.raw");
    Clip kick = drum_wave("bassdrum.raw");

    Kit() {
        decay(ride, 1.6);  // a dark ride, damped by the drummer's hand
        low_pass(ride, 7000);
        decay(chick, 0.1);
        low_pass(kick, 400);
    }
};

Clip brush_slap(Dice& d, double velocity) {
    Clip c = knock(d, {190, d.uniform(1600, 2000), d.uniform(3300, 3900)}, 1.4, 0.018, 0.25);
    high_pass(c, 120);
    c.scale(static_cast<float>(velocity));
    return c;
}

Clip render(const Note& n, double beat_seconds, const Kit& kit, Dice& d) {
    const double hold = n.length * beat_seconds;
    switch (n.part) {
        case Part::bass:
            return bass(n.midi, n.velocity, hold, 0.25);
        case Part::piano:
            return rhodes(n.midi, n.velocity, hold, 0.6);
        case Part::vibes:
            return vibes(n.midi, n.velocity, hold + 1.2);
        case Part::brush_slap:
            return brush_slap(d, n.velocity);
        case Part::brush_sweep: {
            Clip c = swish(d, 2400, 3600, 0.9, hold * 0.6, hold * 0.5);
            c.scale(static_cast<float>(n.velocity));
            return c;
        }
        case Part::ride:
        case Part::chick:
        case Part::kick: {
            Clip c = n.part == Part::ride ? kit.ride : n.part == Part::chick ? kit.chick : kit.kick;
            c.scale(static_cast<float>(n.velocity));
            return c;
        }
    }
    return {};
}

// How loud each part sits in the band.
float part_level(Part p) {
    switch (p) {
        case Part::bass:
            return 0.9f;
        case Part::piano:
            return 0.3f;
        case Part::vibes:
            return 0.45f;
        case Part::ride:
            return 0.55f;
        case Part::chick:
            return 0.35f;
        case Part::brush_slap:
            return 0.22f;
        case Part::brush_sweep:
            return 0.1f;
        case Part::kick:
            return 0.5f;
    }
    return 0.0f;
}

}  // namespace

Clip perform(const Song& song, const std::vector<Note>& notes) {
    const double beat_seconds = 60.0 / song.bpm;
    const std::size_t loop = frame_at(static_cast<double>(song.bars.size()) * 4.0 * beat_seconds);
    Kit kit;
    Dice d(song.seed ^ 0xb2u);
    Clip band = Clip::stereo(static_cast<double>(loop) / kRate + 4.0);
    for (const Note& n : notes) {
        const Clip played = render(n, beat_seconds, kit, d);
        band.mix(played, n.beat * beat_seconds, part_level(n.part), n.pan);
    }
    high_pass(band, 25);            // no creeping offset from the drum waves and the strings
    band.scale(0.5f / peak(band));  // the room's reverb clips above full scale
    room(band, 0.16, 0.55, 0.0);
    // Fold what rings past the end back onto the start, so the loop's seam is as smooth as any
    // other moment of it.
    for (std::size_t i = loop; i < band.frames(); ++i)
        for (int ch = 0; ch < 2; ++ch) band.samples[(i - loop) * 2 + ch] += band.samples[i * 2 + ch];
    band.samples.resize(loop * 2);
    return band;
}

}  // namespace sounds
