// Glass faces breaking and the Heat's match, flame and smoke.
#include <cmath>

#include "effects.hpp"
#include "kit.hpp"

namespace sounds {

Clip shatter() {
    // A glass face breaks: a hard crack, then shards ringing as they fall, fewer and fewer.
    Dice d(51);
    Clip c = knock(d, {3100, 4600, 6900, 8800}, 30.0, 0.001, 0.12);
    Clip burst = knock(d, {5000}, 0.7, 0.05, 0.1);
    high_pass(burst, 2000);
    c.mix(burst, 0.0, 0.8f);
    for (int i = 0; i < 45; ++i) {
        const double t = 0.01 + 0.6 * std::pow(d.uniform(0, 1), 2.0);
        const double hz = d.uniform(2400, 9000);
        Clip shard =
            ring(hz, {{1, 1, d.uniform(0.04, 0.25)}, {d.uniform(1.4, 2.3), 0.5, d.uniform(0.03, 0.12)}}, 0.3);
        c.mix(shard, t, static_cast<float>(0.12 * (1.0 - t)));
    }
    return c;
}

Clip heat_up() {
    // A match struck: the head scrapes across the box, catches, and flares up.
    Dice d(52);
    Clip c = swish(d, 2600, 4200, 1.5, 0.004, 0.11);
    for (std::size_t i = 0; i < c.frames(); ++i)  // the scrape is rough, not smooth
        c.samples[i] *= static_cast<float>(0.5 + 0.5 * std::abs(std::sin(i * 0.013 + d.uniform(0, 0.4))));
    Clip flare = swish(d, 600, 1700, 0.7, 0.05, 0.45);
    c.mix(flare, 0.09, 0.9f);
    Clip body = swish(d, 180, 260, 0.7, 0.05, 0.4);
    c.mix(body, 0.09, 0.5f);
    return c;
}

Clip on_fire() {
    // On Fire: a whoosh of flame rising, with the crackle of it.
    Dice d(53);
    Clip c = swish(d, 220, 2400, 0.8, 0.18, 0.75);
    Clip start = knock(d, {900, 2200}, 2.0, 0.004, 0.05);  // the spark it catches from
    c.mix(start, 0.0, 0.6f);
    for (int i = 0; i < 40; ++i) {
        const double t = d.uniform(0.05, 0.85);
        Clip crack = knock(d, {d.uniform(1800, 5200)}, 6.0, 0.0004, 0.02);
        c.mix(crack, t, static_cast<float>(d.uniform(0.15, 0.45)));
    }
    return c;
}

Clip fire_out() {
    // The Heat goes out: a hiss of smoke and a last soft puff.
    Dice d(54);
    Clip c = swish(d, 5200, 1800, 0.7, 0.006, 0.6);
    Clip puff = swish(d, 400, 150, 0.8, 0.01, 0.25);
    c.mix(puff, 0.0, 0.8f);
    return c;
}

}  // namespace sounds
