#pragma once
// One note of each of the band's instruments, rendered whole. The effects and the two music
// tracks use the same ones, so the game sounds like one room.
#include "clip.hpp"

namespace sounds {

Clip vibes(int midi, double velocity, double seconds);             // STK's modal vibraphone bar
Clip marimba(int midi, double velocity, double seconds);           // STK's modal marimba bar
Clip rhodes(int midi, double velocity, double hold, double tail);  // STK's FM electric piano
Clip wurli(int midi, double velocity, double hold, double tail);   // STK's FM Wurlitzer
Clip bass(int midi, double velocity, double hold, double tail);    // a plucked string, rounded off

// STK's FreeVerb over a clip: a small warm room, `wet` of 0..1, with `tail` seconds added for it
// to ring out. A mono clip stays mono.
void room(Clip& c, double wet, double size, double tail);

}  // namespace sounds
