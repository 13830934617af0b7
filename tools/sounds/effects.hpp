#pragma once
// The game's sound effects, one recipe each, by the names the game asks for.
#include <string_view>
#include <vector>

#include "clip.hpp"
#include "session/sound_table.hpp"

namespace sounds {

struct EffectRecipe {
    session::SoundName name;  // a name of the game's table of sounds
    Clip (*make)();
};

// Every effect of the game, in the order the game lists them.
const std::vector<EffectRecipe>& effect_recipes();

// Renders one recipe and finishes it (lead-in, tail, peak level).
Clip render_effect(const EffectRecipe& recipe);

// The recipes, grouped by what they are made of.
Clip click();
Clip hold();
Clip reroll();
Clip roll();
Clip trick();
Clip stamp();
Clip score();
Clip chip();
Clip mult();
Clip coin();
Clip win();
Clip lose();
Clip target();
Clip boss();
Clip shatter();
Clip heat_up();
Clip on_fire();
Clip fire_out();
Clip bet_place();
Clip bet_win();
Clip bet_lose();
Clip star();
Clip comp();
Clip alley();
Clip buy();
Clip tear();

}  // namespace sounds
