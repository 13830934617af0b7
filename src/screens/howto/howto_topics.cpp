/*
 * Holds the help topics as fixed text, a title and a paragraph each, which the how-to page turns
 * into one panel apiece in array order. Including the header matters here: its `extern`
 * declaration gives this const array external linkage, without which other files could not link to
 * it.
 */
#include "screens/howto/howto_topics.hpp"

namespace screens {

// The figures are written into the sentences, not read from the rules, so a change to the Nights,
// the charm limit, the star pay or the bonus must be made here by hand too. The 63 pips, for
// instance, equal three of each number: 3 × (1 + 2 + 3 + 4 + 5 + 6) = 3 × 21. The size must match
// the header's: an extra topic won't compile, while a missing one leaves an empty panel at the
// end. The how-to page looks for the title "SCORING" by its exact text.
const std::array<HowtoTopic, 11> HOWTO = {{
    {"THE GOAL",
     "A run is 8 Nights. Each Night you fill one scorecard and try to beat its target. Come up short "
     "at the end of a Night and the run is over; get through the eighth and you beat the house."},
    {"A TURN",
     "Each turn you roll five dice and may roll again twice. Tap a die to hold it: held dice stay "
     "when you roll. Then fill one box: tap it once to see what it pays, and again to score it."},
    {"SCORING",
     "A box pays Chips × Mult. The box gives its base Chips and Mult, the scoring dice add their "
     "pips to the Chips, and face upgrades and charms add or multiply. You hold up to 5 charms, and "
     "they fire from left to right, so their order matters."},
    {"SCRATCHING",
     "When nothing fits, you still fill a box, for 0: a scratch. Scratch a box you can spare and "
     "keep the big ones for later. A card with no scratches earns a star."},
    {"THE NIGHT",
     "A Night has three Points: the First Point, the Second Point and the Pit Boss Point, each a "
     "few turns long. Your score adds up over all three. Once the target is made, the Night can't "
     "be lost."},
    {"CARD RATING",
     "After the Pit Boss Point your card earns up to five stars: the target made, double the "
     "target, the upper bonus, no scratches, and a TUMBRA! scored. Each star pays $1."},
    {"UPPER BONUS",
     "The top row counts one number each, Ones to Sixes. Score 63 pips there in one Night and the "
     "upper bonus adds 20% of the Night's target to your score."},
    {"TUMBRA! AND THE JOKER",
     "Five of a kind is TUMBRA!, the biggest box of the card. Once you have scored it in a Night, "
     "every later five of a kind is a joker: it can fill the straights and Full House, and pays a "
     "bonus as well."},
    {"THE BACK ROOM",
     "After a Point you collect your pay and visit the Back Room. Charms stay with you, tricks are "
     "one-use tools for a die (you carry 2), and packs upgrade your dice's faces or level up your "
     "boxes. Cash you keep earns interest."},
    {"SHOP OR BONUS",
     "After the First and the Second Point you may skip the Back Room. Skipping takes you straight "
     "to the next Point and gives you that Point's bonus tag instead."},
    {"PIT BOSSES",
     "Every Night ends with a Pit Boss, who bends one rule for the Pit Boss Point: a number that "
     "won't score, fewer rolls, a box that's banned. You see the next boss a Night ahead, so plan "
     "for it."},
}};

}  // namespace screens
