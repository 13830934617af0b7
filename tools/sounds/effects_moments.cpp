// The big moments: short fanfares on the band's vibraphone and electric piano, and low stings.
#include <vector>

#include "effects.hpp"
#include "instruments.hpp"
#include "kit.hpp"

namespace sounds {

namespace {

// A chord on the electric piano, its notes rolled upwards `roll` seconds apart.
void piano_chord(Clip& c, const std::vector<int>& notes, double at, double roll, double hold, float level) {
    for (std::size_t i = 0; i < notes.size(); ++i)
        c.mix(rhodes(notes[i], 0.7, hold, 0.8), at + roll * static_cast<double>(i), level);
}

// A run of vibraphone notes, `step` seconds apart.
void vibes_run(Clip& c, const std::vector<int>& notes, double at, double step, double ring_for, float level) {
    for (std::size_t i = 0; i < notes.size(); ++i)
        c.mix(vibes(notes[i], 0.9, ring_for), at + step * static_cast<double>(i), level);
}

}  // namespace

Clip win() {
    // The run won: a rolled C major ninth, the vibes climbing over it, then the chord again, held.
    Clip c = Clip::mono(3.0);
    piano_chord(c, {48, 55, 64, 71, 74}, 0.0, 0.05, 0.5, 0.35f);
    vibes_run(c, {67, 69, 72, 76, 79}, 0.0, 0.11, 1.0, 0.5f);
    piano_chord(c, {48, 52, 59, 62, 67, 76}, 0.75, 0.03, 1.9, 0.35f);
    c.mix(vibes(84, 1.0, 2.0), 0.75, 0.55f);
    c.mix(bass(36, 0.9, 1.6, 0.5), 0.75, 0.6f);
    room(c, 0.22, 0.6, 0.4);
    return c;
}

Clip target() {
    // A Point's target reached: a quick climb up an F chord and a bright top note.
    Clip c = Clip::mono(1.3);
    vibes_run(c, {65, 69, 72, 77}, 0.0, 0.07, 0.9, 0.55f);
    piano_chord(c, {53, 60, 64, 69}, 0.0, 0.02, 0.55, 0.3f);
    c.mix(vibes(81, 1.0, 0.9), 0.28, 0.55f);
    room(c, 0.18, 0.5, 0.15);
    return c;
}

Clip comp() {
    // A feat earned: brighter and more sparkling than a win, with bells shimmering over it.
    Dice d(43);
    Clip c = Clip::mono(2.6);
    vibes_run(c, {72, 76, 79, 83, 86, 88}, 0.0, 0.075, 1.2, 0.5f);
    piano_chord(c, {53, 60, 64, 67, 71}, 0.0, 0.04, 0.5, 0.3f);
    piano_chord(c, {55, 62, 65, 69, 72, 76}, 0.55, 0.03, 1.1, 0.3f);
    c.mix(vibes(91, 1.0, 1.6), 0.55, 0.45f);
    c.mix(shake(d, 4, 0.35, 1.4), 0.5, 0.18f);
    room(c, 0.25, 0.6, 0.4);
    return c;
}

Clip lose() {
    // The run lost: the piano sinks a semitone at a time onto a dark chord, the bass under it.
    Clip c = Clip::mono(3.0);
    const int fall[] = {58, 57, 56};
    for (int i = 0; i < 3; ++i) c.mix(rhodes(fall[i], 0.8, 0.3, 0.5), 0.32 * i, 0.5f);
    c.mix(bass(40, 1.0, 0.3, 0.3), 0.0, 0.7f);
    c.mix(bass(39, 1.0, 0.3, 0.3), 0.32, 0.7f);
    c.mix(bass(32, 1.0, 1.5, 0.6), 0.96, 0.8f);
    piano_chord(c, {44, 51, 56, 59, 63}, 0.96, 0.04, 1.3, 0.35f);
    room(c, 0.25, 0.6, 0.4);
    return c;
}

Clip boss() {
    // The Pit Boss steps up: a low plucked note with a tritone cluster over it.
    Clip c = bass(33, 1.0, 0.7, 0.3);
    c.scale(0.8f);
    piano_chord(c, {45, 51, 56}, 0.0, 0.0, 0.6, 0.4f);
    c.mix(ring(55, {{1, 0.5, 0.8}, {2.0, 0.2, 0.4}}, 1.0), 0.0);
    room(c, 0.2, 0.55, 0.1);
    return c;
}

Clip alley() {
    // Into the Back Alley: a Wurlitzer's minor chord in the dark and two steps of the bass.
    Clip c = Clip::mono(1.3);
    for (int note : {50, 53, 57, 64}) c.mix(wurli(note, 0.6, 0.8, 0.4), 0.0, 0.3f);
    c.mix(bass(38, 0.9, 0.35, 0.2), 0.0, 0.7f);
    c.mix(bass(37, 0.9, 0.5, 0.3), 0.4, 0.7f);
    room(c, 0.25, 0.6, 0.1);
    return c;
}

}  // namespace sounds
