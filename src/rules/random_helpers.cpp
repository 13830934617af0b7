/*
 * Turns the run's seeded generator into bounded integers, reals and weighted choices.
 */
#include "rules/run.hpp"

namespace tumbra {

Int Run::rnd(Int n) {
    return rng.below(n);
}

double Run::rnd_real() {
    return rng.real();
}

std::string_view Run::weighted(std::span<const Weight> weights) {
    double total = 0;
    for (const Weight& w : weights) total += w.second;
    double r = rnd_real() * total;
    for (const Weight& w : weights) {
        r -= w.second;
        // Strict, so with weights 0 and 1 a draw of 0 passes over the weightless first id.
        if (r < 0) return w.first;
    }
    return weights.empty() ? std::string_view{} : weights.front().first;
}

}  // namespace tumbra
