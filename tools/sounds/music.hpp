#pragma once
// The two music tracks: a late-night lounge trio (walking bass, brushed drums, electric piano)
// with a vibraphone on top, written out by the generator itself from a lead sheet of chords.
#include <string_view>
#include <vector>

#include "clip.hpp"

namespace sounds {

// A chord of the lead sheet: a root (MIDI note, any octave) and its tones above the root.
struct Chord {
    int root;
    std::vector<int> tones;  // semitones above the root, 3rd first: {4, 7, 11} for a major seventh
};

// One bar holds one chord or two (two beats each).
using Bar = std::vector<Chord>;

struct Song {
    std::string_view name;
    double bpm;
    std::vector<Bar> bars;  // the whole loop, in order
    double drive;           // 0 for the menu's easy swing, 1 for the game's busier one
    std::uint32_t seed;     // the choices the players make (notes of the walk, the vibes' line)
};

// One thing a player does: an instrument, when (in beats from the loop's start), which note and
// how hard, for how long (in beats), and where it sits left to right.
enum class Part { bass, piano, vibes, ride, chick, brush_slap, brush_sweep, kick };
struct Note {
    Part part;
    double beat;
    int midi;
    double velocity;
    double length;
    float pan;
};

const Song& menu_song();
const Song& game_song();

// Everything the band plays over one pass of the song.
std::vector<Note> arrange(const Song& song);

// The band playing the notes, mixed in stereo and folded so that the end runs into the start:
// exactly one pass long, for the game to loop.
Clip perform(const Song& song, const std::vector<Note>& notes);

}  // namespace sounds
