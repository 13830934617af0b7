/*
 * Ties each effect's name to the function that builds it, and turns one such pair into a finished
 * clip by calling the function and then levelling the result.
 */
#include "effects.hpp"

namespace sounds {

// Effects peak 3 dB under full scale: room for the player's pitch wobble and the mixer.
constexpr float kEffectPeakDb = -3.0f;

const std::vector<EffectRecipe>& effect_recipes() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // good. The entries are bare function pointers: nothing is rendered until make is called.
    static const std::vector<EffectRecipe> recipes = {
        {"click", click},
        {"hold", hold},
        {"reroll", reroll},
        {"roll", roll},
        {"trick", trick},
        {"stamp", stamp},
        {"score", score},
        {"chip", chip},
        {"mult", mult},
        {"coin", coin},
        {"win", win},
        {"lose", lose},
        {"target", target},
        {"boss", boss},
        {"shatter", shatter},
        {"heat_up", heat_up},
        {"on_fire", on_fire},
        {"fire_out", fire_out},
        {"bet_place", bet_place},
        {"bet_win", bet_win},
        {"bet_lose", bet_lose},
        {"star", star},
        {"comp", comp},
        {"alley", alley},
        {"buy", buy},
        {"tear", tear},
    };
    return recipes;
}

Clip render_effect(const EffectRecipe& recipe) {
    Clip c = recipe.make();
    finish_effect(c, kEffectPeakDb);
    return c;
}

}  // namespace sounds
