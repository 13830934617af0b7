// Clay chips, coins and the bright pings of scoring.
#include "effects.hpp"
#include "instruments.hpp"
#include "kit.hpp"

namespace sounds {

namespace {

// Two clay chips meeting: a dense, woody click with no ring to it.
Clip chip_clack(Dice& d, double pitch) {
    Clip c = knock(d, {2700 * pitch * d.uniform(0.95, 1.05), 4600 * pitch, 6300 * pitch}, 11.0, 0.0008, 0.07);
    c.mix(knock(d, {1250 * pitch}, 4.0, 0.001, 0.05), 0.0, 0.7f);
    return c;
}

// One coin ringing: the inharmonic partials of a thin disc.
Clip coin_ring(double base, double length) {
    return ring(
        base, {{1.0, 0.8, 0.6}, {1.59, 0.55, 0.45}, {2.14, 0.4, 0.35}, {2.65, 0.3, 0.25}, {3.91, 0.2, 0.18}},
        length);
}

}  // namespace

Clip chip() {
    Dice d(31);
    Clip c = chip_clack(d, 1.0);
    c.mix(chip_clack(d, 1.04), 0.032, 0.6f);
    return c;
}

Clip bet_place() {
    // A short stack set down: the chips land one on another, quicker each time.
    Dice d(32);
    Clip c = knock(d, {300, 620}, 2.0, 0.003, 0.1);
    c.scale(0.5f);
    double t = 0;
    for (int i = 0; i < 4; ++i) {
        c.mix(chip_clack(d, 1.0 + 0.03 * i), t, 1.0f - 0.15f * static_cast<float>(i));
        t += 0.065 - 0.012 * i;
    }
    return c;
}

Clip mult() {
    // Brighter than a chip: a struck bar high up, with a glassy partial on top.
    Clip c = vibes(93, 0.9, 0.6);
    c.mix(ring(note_hz(93), {{1, 0.35, 0.35}, {2.76, 0.25, 0.18}, {5.4, 0.12, 0.08}}, 0.5), 0.0);
    return c;
}

Clip coin() {
    // Two coins meeting: a clink and its answer, a little higher.
    Dice d(34);
    Clip c = knock(d, {5200, 7400}, 20.0, 0.0005, 0.04);
    c.mix(coin_ring(2150, 0.8), 0.0, 0.6f);
    c.mix(coin_ring(2420, 0.7), 0.075, 0.45f);
    return c;
}

Clip score() {
    // The box filled: chips pushed across and a marimba stepping up a fifth.
    Dice d(35);
    Clip c = marimba(72, 0.9, 0.6);
    c.mix(marimba(79, 0.9, 0.55), 0.08);
    c.mix(chip_clack(d, 0.95), 0.0, 0.5f);
    return c;
}

Clip star() {
    // A twinkle: a quick run up a bright chord, over a breath of sleigh bells.
    Clip c = Clip::mono(0.9);
    const int run[] = {88, 92, 95, 100};
    for (int i = 0; i < 4; ++i)
        c.mix(vibes(run[i], 0.8, 0.7), 0.055 * i, 0.8f - 0.1f * static_cast<float>(i));
    Dice d(36);
    Clip bells = shake(d, 4, 0.25, 0.6);
    c.mix(bells, 0.0, 0.25f);
    room(c, 0.2, 0.5, 0.2);
    return c;
}

Clip buy() {
    // Money into the till: coins dropped in a mug and the till's bell.
    Dice d(37);
    Clip c = shake(d, 16, 0.9, 0.6);
    c.scale(0.6f);
    c.mix(coin_ring(2640, 0.7), 0.0, 0.5f);
    c.mix(ring(note_hz(96), {{1, 0.5, 0.5}, {2.0, 0.2, 0.3}}, 0.6), 0.09);
    return c;
}

Clip bet_win() {
    // The Rail pays: chips raked in, coins in the mug and a marimba going up.
    Dice d(38);
    Clip c = Clip::mono(1.1);
    for (int i = 0; i < 5; ++i) c.mix(chip_clack(d, d.uniform(0.95, 1.1)), 0.045 * i, 0.6f);
    Clip jingle = shake(d, 13, 0.7, 0.7);
    c.mix(jingle, 0.05, 0.35f);
    const int up[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) c.mix(marimba(up[i], 0.85, 0.6), 0.09 * i, 0.7f);
    return c;
}

Clip bet_lose() {
    // The Rail takes the stake: chips swept off the felt and a marimba falling to a minor third.
    Dice d(39);
    Clip c = marimba(67, 0.8, 0.7);
    c.mix(marimba(63, 0.8, 0.7), 0.14);
    Clip sweep = swish(d, 1400, 420, 1.2, 0.02, 0.35);
    c.mix(sweep, 0.0, 0.5f);
    c.mix(chip_clack(d, 0.9), 0.0, 0.4f);
    return c;
}

}  // namespace sounds
