// The lead sheets: chords, forms and tempos of the two tracks.
#include "music.hpp"

namespace sounds {

namespace {

const std::vector<int> kMaj7 = {4, 7, 11, 14};
const std::vector<int> kMin7 = {3, 7, 10, 14};
const std::vector<int> kDom7 = {4, 7, 10, 14};
const std::vector<int> kHalfDim = {3, 6, 10, 13};

Chord maj7(int root) {
    return {root, kMaj7};
}
Chord min7(int root) {
    return {root, kMin7};
}
Chord dom7(int root) {
    return {root, kDom7};
}
Chord half_dim(int root) {
    return {root, kHalfDim};
}

std::vector<Bar> form(const std::vector<Bar>& a, const std::vector<Bar>& b) {
    std::vector<Bar> bars;
    for (const auto* section : {&a, &a, &b, &a}) bars.insert(bars.end(), section->begin(), section->end());
    return bars;
}

// Note numbers of the roots.
constexpr int F = 41, G = 43, A = 45, Bb = 46, C = 48, D = 50, E = 52, Eb = 51;

}  // namespace

const Song& menu_song() {
    // An easy ballad tempo in F: a turnaround in the A section, a trip to the IV in the bridge.
    static const Song song = {
        "music_menu",
        96.0,
        form({{maj7(F)},
              {dom7(D)},
              {min7(G)},
              {dom7(C)},
              {min7(A), dom7(D)},
              {min7(G), dom7(C)},
              {maj7(F)},
              {min7(G), dom7(C)}},
             {{maj7(Bb)},
              {min7(Bb), dom7(Eb)},
              {min7(A)},
              {dom7(D)},
              {min7(G)},
              {dom7(C)},
              {maj7(F), dom7(D)},
              {min7(G), dom7(C)}}),
        0.0,
        0x5eed0001u,
    };
    return song;
}

const Song& game_song() {
    // D minor, a touch quicker and pushed along: the table is busy.
    static const Song song = {
        "music_game",
        112.0,
        form({{min7(D)}, {min7(D)}, {min7(G)}, {min7(G)}, {half_dim(E)}, {dom7(A)}, {min7(D)}, {dom7(A)}},
             {{maj7(Bb)},
              {maj7(Bb)},
              {half_dim(E)},
              {dom7(A)},
              {min7(D)},
              {dom7(G)},
              {half_dim(E), dom7(A)},
              {min7(D), dom7(A)}}),
        1.0,
        0x5eed0002u,
    };
    return song;
}

}  // namespace sounds
