// Writing the band's parts from the lead sheet: the walk, the comping, the brushes and the line.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kit.hpp"
#include "music.hpp"

namespace sounds {

namespace {

// A swung eighth after the beat lands two thirds of the way to the next beat.
constexpr double kSwing = 2.0 / 3.0;

// The chord sounding on a beat (0..3) of a bar.
const Chord& chord_at(const Bar& bar, int beat) {
    return bar.size() > 1 && beat >= 2 ? bar[1] : bar[0];
}

// The note of a pitch class nearest to `near`.
int nearest(int pitch_class, int near) {
    int n = near - ((near - pitch_class) % 12 + 12) % 12;
    return near - n > 6 ? n + 12 : n;
}

// The bass walks four to the bar: the root on each chord's first beat, chord tones between, and a
// step from a semitone away into the next chord.
void walk_bass(const Song& song, Dice& d, std::vector<Note>& out) {
    int last = 36;
    const int n = static_cast<int>(song.bars.size());
    for (int b = 0; b < n; ++b) {
        const Bar& bar = song.bars[b];
        const Bar& next = song.bars[(b + 1) % n];
        for (int beat = 0; beat < 4; ++beat) {
            const Chord& ch = chord_at(bar, beat);
            const bool chord_starts = beat == 0 || (bar.size() > 1 && beat == 2);
            const bool leads_on = beat == 3 || (bar.size() > 1 && beat == 1);
            int note;
            if (chord_starts) {
                note = nearest(ch.root % 12, last);
            } else if (leads_on) {
                const Chord& to = beat == 3 ? next[0] : bar[1];
                const int target = nearest(to.root % 12, last);
                note = target + (d.below(2) == 0 ? 1 : -1);
            } else {
                const int tone = ch.tones[static_cast<std::size_t>(d.below(2))];
                note = nearest((ch.root + tone) % 12, last + 2);
            }
            while (note < 31) note += 12;  // keep the walk inside an upright's reach
            while (note > 50) note -= 12;
            out.push_back({Part::bass, b * 4.0 + beat, note, 0.75 + 0.15 * (beat == 0), 0.9, 0.0f});
            last = note;
        }
        // The game's bass kicks the odd bar along with a swung pickup.
        if (song.drive > 0 && d.below(3) == 0)
            out.push_back({Part::bass, b * 4.0 + 3 + kSwing, last, 0.55, 0.3, 0.0f});
    }
}

// The piano comps rootless voicings around middle C: a long chord on the first beat, a short
// stab on the swung "and" of two, and in the game a push into the next bar.
void comp_piano(const Song& song, Dice& d, std::vector<Note>& out) {
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const Bar& bar = song.bars[b];
        for (std::size_t half = 0; half < bar.size(); ++half) {
            const Chord& ch = bar[half];
            const double start = b * 4.0 + (bar.size() > 1 ? 2.0 * half : 0.0);
            const double span = bar.size() > 1 ? 2.0 : 4.0;
            std::vector<double> hits = {start};
            if (span > 2 || song.drive > 0) hits.push_back(start + 1 + kSwing);
            if (song.drive > 0 && span > 2 && d.below(2) == 0) hits.push_back(start + 3 + kSwing);
            for (std::size_t h = 0; h < hits.size(); ++h) {
                const double length = h == 0 ? (hits.size() > 1 ? 1.5 : span * 0.9) : 0.45;
                for (int tone : ch.tones) {
                    const int note = nearest((ch.root + tone) % 12, 62);
                    out.push_back({Part::piano, hits[h], note, h == 0 ? 0.55 : 0.42, length, -0.35f});
                }
            }
        }
    }
}

// The vibraphone plays a sparse line from the chord's tones, two bars on and two bars off, moving
// by small steps; the last bar of a phrase ends on a long note.
void vibes_line(const Song& song, Dice& d, std::vector<Note>& out) {
    int last = 74;
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        if ((b / 2) % 2 == 1) continue;  // the vibes breathe every other two bars
        const bool phrase_end = b % 2 == 1;
        const int notes = phrase_end ? 2 : 3 + d.below(2) + static_cast<int>(song.drive);
        for (int i = 0; i < notes; ++i) {
            const double slot = phrase_end ? i * 2.0 : i * (4.0 / notes);
            const double beat = b * 4.0 + std::floor(slot) + (slot - std::floor(slot) > 0 ? kSwing : 0.0);
            const Chord& ch = chord_at(song.bars[b], static_cast<int>(slot));
            int best = last, best_cost = 1000;
            for (int tone : ch.tones) {
                for (int octave = 60; octave <= 84; octave += 12) {
                    const int cand = octave + (ch.root + tone) % 12;
                    if (cand < 67 || cand > 86) continue;
                    const int cost = std::abs(cand - last) + (cand == last ? 4 : 0) + d.below(3);
                    if (cost < best_cost) best = cand, best_cost = cost;
                }
            }
            const double length = phrase_end && i == notes - 1 ? 2.0 : 0.9;
            out.push_back({Part::vibes, beat, best, 0.5 + 0.1 * d.uniform(0, 1), length, 0.4f});
            last = best;
        }
    }
}

// Brushes: a sweep every two beats, the slap on two and four, the ride's "ding, ding-a" and the
// hi-hat's foot; the game's drummer leans on the ride harder.
void brushes(const Song& song, Dice& d, std::vector<Note>& out) {
    const double ride = 0.22 + 0.12 * song.drive;
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const double bar = b * 4.0;
        out.push_back({Part::brush_sweep, bar, 0, 0.35, 2.0, -0.5f});
        out.push_back({Part::brush_sweep, bar + 2, 0, 0.3, 2.0, -0.5f});
        for (int beat : {1, 3}) {
            out.push_back({Part::brush_slap, bar + beat, 0, 0.5 + 0.1 * d.uniform(0, 1), 0.5, -0.2f});
            out.push_back({Part::chick, bar + beat, 0, 0.25 + 0.1 * song.drive, 0.2, 0.3f});
        }
        for (int beat = 0; beat < 4; ++beat) {
            out.push_back({Part::ride, bar + beat, 0, ride * (beat % 2 == 0 ? 0.9 : 1.0), 1.0, 0.55f});
            if (beat % 2 == 1) out.push_back({Part::ride, bar + beat + kSwing, 0, ride * 0.7, 1.0, 0.55f});
        }
        out.push_back({Part::kick, bar, 0, 0.35 + 0.15 * song.drive, 1.0, 0.0f});
        if (song.drive > 0 && b % 2 == 1) out.push_back({Part::kick, bar + 2 + kSwing, 0, 0.3, 1.0, 0.0f});
    }
}

}  // namespace

std::vector<Note> arrange(const Song& song) {
    Dice d(song.seed);
    std::vector<Note> notes;
    walk_bass(song, d, notes);
    comp_piano(song, d, notes);
    vibes_line(song, d, notes);
    brushes(song, d, notes);
    return notes;
}

}  // namespace sounds
