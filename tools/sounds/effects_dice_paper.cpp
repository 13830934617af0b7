// Dice, cards and paper on the felt: the sounds of handling things.
#include <stk/ModalBar.h>

#include "effects.hpp"
#include "instruments.hpp"
#include "kit.hpp"

namespace sounds {

namespace {

// One die landing: a dull thud of the felt under it and the click of its corner, brighter and
// tighter for a smaller, harder bounce.
Clip die_hit(Dice& d, double hardness) {
    Clip c = knock(d, {d.uniform(520, 760), d.uniform(1100, 1500)}, 3.0, 0.002, 0.08);
    c.scale(0.6f);
    Clip corner = knock(d, {d.uniform(2300, 3300), d.uniform(4200, 5600)}, 14.0, 0.0008, 0.06);
    c.mix(corner, 0.0, static_cast<float>(0.35 * hardness));
    return c;
}

// Dice thrown onto the felt: each lands, bounces a few times lower and quicker, and the odd pair
// knock together; under it all the cloth rumbles softly.
Clip dice_on_felt(std::uint32_t seed, int count, double spread, double length) {
    Dice d(seed);
    Clip c = Clip::mono(length);
    for (int die = 0; die < count; ++die) {
        double t = die == 0 ? 0.0 : d.uniform(0.0, spread);
        double gap = d.uniform(0.09, 0.14), level = d.uniform(0.8, 1.0);
        const int bounces = 3 + d.below(2);
        for (int b = 0; b < bounces && t < length - 0.1; ++b) {
            c.mix(die_hit(d, 1.0 - 0.2 * b), t, static_cast<float>(level));
            t += gap;
            gap *= d.uniform(0.55, 0.7);
            level *= d.uniform(0.4, 0.55);
        }
    }
    for (int k = 0; k < count / 2; ++k) {  // two dice meeting: a brighter clack
        Clip clack = knock(d, {d.uniform(3800, 5200), d.uniform(6500, 7800)}, 25.0, 0.0006, 0.05);
        c.mix(clack, d.uniform(0.05, spread + 0.15), 0.25f);
    }
    Clip rumble = swish(d, 260, 160, 0.8, 0.02, length * 0.7);
    c.mix(rumble, 0.0, 0.25f);
    return c;
}

}  // namespace

Clip click() {
    Dice d(11);
    Clip c = knock(d, {3300, 5200}, 8.0, 0.0006, 0.04);
    c.mix(ring(1900, {{1, 0.25, 0.02}}, 0.04), 0.0);
    return c;
}

Clip hold() {
    // A die picked up against another: a short wooden clack.
    Dice d(12);
    stk::ModalBar wood;
    wood.setPreset(5);
    wood.setStickHardness(0.9);
    Clip c = play_note(wood, 900, 0.9, 0.12, 0.0);
    c.mix(knock(d, {2600, 4100}, 15.0, 0.0008, 0.06), 0.0, 0.5f);
    return c;
}

Clip roll() {
    return dice_on_felt(21, 5, 0.12, 0.95);
}

Clip reroll() {
    // Fewer dice, thrown from lower: quicker and a little lighter.
    Clip c = dice_on_felt(22, 3, 0.08, 0.7);
    high_pass(c, 180);
    return c;
}

Clip trick() {
    // A card flicked face up, and a small bright bell for the magic in it.
    Dice d(23);
    Clip c = swish(d, 900, 5200, 2.0, 0.01, 0.16);
    c.mix(knock(d, {1800, 3600}, 6.0, 0.001, 0.05), 0.15, 0.6f);
    c.mix(vibes(88, 0.6, 0.5), 0.16, 0.5f);
    return c;
}

Clip stamp() {
    // A rubber stamp coming down on a card: the thump of the hand, then the slap of the rubber.
    Dice d(24);
    Clip c = ring(92, {{1, 1.0, 0.12}, {2.4, 0.35, 0.05}}, 0.3);
    c.mix(knock(d, {230, 470}, 2.0, 0.004, 0.12), 0.0, 0.8f);
    Clip slap = knock(d, {1700, 2900}, 1.5, 0.012, 0.05);
    high_pass(slap, 1200);
    c.mix(slap, 0.0, 0.5f);
    return c;
}

Clip tear() {
    // Paper torn across: a run of tiny fibre snaps, denser in the middle of the tear.
    Dice d(25);
    const double length = 0.42;
    Clip c = Clip::mono(length + 0.05);
    for (double t = 0; t < length;) {
        const double x = t / length;
        const double level = 0.3 + 0.7 * (x < 0.7 ? x / 0.7 : (1 - x) / 0.3);
        // One draw a statement: the order a call's arguments are worked out in is the compiler's.
        const double burst = d.uniform(0.0004, 0.0015);
        Clip snap = knock(d, {d.uniform(1500, 2600), d.uniform(3000, 5200)}, 3.0, burst, 0.02);
        c.mix(snap, t, static_cast<float>(level * d.uniform(0.4, 1.0)));
        t += d.uniform(0.002, 0.009);
    }
    return c;
}

}  // namespace sounds
