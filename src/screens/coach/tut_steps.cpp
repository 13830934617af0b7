/*
 * Supplies the tutorial's script as one constant table and turns a "hold" step's argument into die
 * indexes. The entries are read by position, so their order is the order of play and the run's
 * step number is an index into TUT. Inserting or moving an entry shifts the steps after it, and
 * the scripted rolls, the texts and the arguments have to stay in line with each other. The fields
 * are filled in the order say, show, at, do_, arg, clear; those left off the end stay empty or
 * false. The table's size is fixed by TUT_STEPS: too many entries do not compile, while too few
 * leave blank steps at the end.
 */
#include "screens/coach/tut_steps.hpp"

namespace screens {

// Written against the tutorial run's rolls: two 4s first, a Small Straight on the second turn, a
// dud turn for Chance, four 6s, and four 5s with a 4 that Nudge Up turns into the fifth.
const std::array<TutStep, TUT_STEPS> TUT = {{
    {"Welcome to Tumbra! Roll five dice, keep the good ones, and fill a box of your scorecard.",
     "dice:6,6,6,6,6", "", "next"},
    {"A run is 8 Nights. Get through all of them to beat the house.", "", "ladder", "next"},
    {"Each Night is one scorecard, played against a target score.", "", "strip", "next"},
    {"First comes the First Point. Clear it, collect your pay, then shop.", "", "point", "next"},
    {"Then the Second Point, and the Pit Boss, who bends one rule for the Night.", "", "boss", "next"},
    {"Tap PLAY to start the Point.", "", "play", "play"},
    {"These are your five dice. Every turn you get three rolls.", "", "dice", "next"},
    {"This is your scorecard. Every turn you fill one box of it.", "", "card", "next"},
    {"Two 4s already! Tap both of them to hold them.", "dice:4,4", "", "hold", "0,1"},
    {"Now roll the others. Held dice stay where they are.", "", "roll", "roll"},
    {"Three 4s, and one roll left.", "", "dice", "next"},
    {"Hold the new 4 too.", "", "", "hold", "0,1,2"},
    {"Use your last roll.", "", "roll", "roll"},
    {"No luck this time. But three 4s still score well.", "", "dice", "next"},
    {"The top row counts one number only. Tap Fours to see what it pays.", "dice:4,4,4", "cell:n4", "select",
     "n4"},
    {"Tap Fours again to score it: Chips times Mult is the score.", "chipsmult", "cell:n4", "score", "n4"},
    {"Reach 63 in the top row this Night and the upper bonus pays out.", "", "upper", "next"},
    {"This is your charm, Straight Edge. It boosts every straight you score.", "relic:edge", "relic:0",
     "next"},
    {"A new turn, and a Small Straight is already there.", "", "dice", "next"},
    {"Press and hold Large Straight to see which die it still needs.", "", "cell:large", "peek"},
    {"Hold the 2, 3, 4 and 5.", "dice:2,3,4,5", "", "hold", "0,1,2,3"},
    {"Roll for the fifth.", "", "roll", "roll"},
    {"Five in a row: a Large Straight!", "", "dice", "next"},
    {"Score Large Straight, and watch your charm fire.", "", "cell:large", "score", "large"},
    {"Target made! This Night can't be lost any more: every point from here is a bonus.", "", "bar", "next"},
    {"A bad roll. It happens.", "", "dice", "next"},
    {"Roll again.", "", "roll", "roll"},
    {"One roll left. Try once more.", "", "roll", "roll"},
    {"Out of rolls, and nothing fits.", "", "dice", "next"},
    {"Chance takes any five dice. Score it: it's your safety net.", "", "cell:chance", "score", "chance"},
    {"Three 6s! Hold them.", "dice:6,6,6", "", "hold", "0,1,3"},
    {"Roll for more.", "", "roll", "roll"},
    {"Four 6s!", "", "dice", "next"},
    {"BEST marks the box that pays the most now. Score Four of a Kind.", "", "cell:four", "score", "four"},
    {"Three 5s. Hold them.", "dice:5,5,5", "", "hold", "0,1,2"},
    {"Roll the rest.", "", "roll", "roll"},
    {"A fourth 5! Hold it too.", "dice:5,5,5,5", "", "hold", "0,1,2,3"},
    {"Last roll: go for five of a kind.", "", "roll", "roll"},
    {"A 4, and you're out of rolls.", "", "dice", "next"},
    {"Tricks are one-use tools that change a die.", "", "trick:0", "next"},
    {"Tap the trick Nudge Up.", "", "trick:0", "trickpick"},
    {"Now tap the 4. The dice show what the trick will change.", "", "die:4", "trickuse"},
    {"Five 5s!", "", "dice", "next"},
    {"Five of a kind is the biggest box of all. Score TUMBRA!", "dice:5,5,5,5,5", "cell:yatzy", "score",
     "yatzy"},
    {"The Point is done! Here is what it paid.", "", "", "next", "", true},
    {"Next you can shop, or skip the shop for a bonus.", "", "skipshop", "next"},
    {"Collect your pay and visit the shop.", "", "collect", "collect"},
    {"This is the Back Room, where your cash buys an edge.", "", "", "next", "", true},
    {"Charms stay with you and boost your scores.", "", "sec:relic", "next"},
    {"Tricks are one-use tools. You can carry two.", "", "sec:trick", "next"},
    {"Face packs upgrade the faces of your dice.", "", "sec:dice", "next"},
    {"Scorecard packs level up your boxes.", "", "sec:card", "next"},
    {"Tap the first offer, Boxcars.", "", "tile:0", "pick", "0"},
    {"Boxcars adds 5 Mult for every 6 you score.", "", "detail", "next"},
    {"Buy it.", "", "buy", "buy", "0"},
    {"Boxcars sits next to Straight Edge now. It works every turn.", "", "relic:1", "next"},
    {"You're ready! In a run, press and hold anything to learn more about it.", "dice:1,2,3,4,5", "", "next"},
}};

// Reads the list in one pass, with any character that is not a digit ending a number. "0,1,3"
// gives 0, 1 and 3. The result keeps the order of the text and any duplicates, and an empty
// argument gives an empty list.
std::vector<int> hold_dice(const TutStep& step) {
    std::vector<int> out;
    // -1 means that no number is being read. Zero can't serve for that, because die 0 is a real
    // index.
    int n = -1;
    for (char c : step.arg) {
        if (c >= '0' && c <= '9') {
            // The first digit starts from zero and later ones shift the number left, so "12" goes
            // from 1 to 1 * 10 + 2 = 12.
            n = (n < 0 ? 0 : n * 10) + (c - '0');
        } else if (n >= 0) {
            // Stored when the number ends, then set back to -1, so two separators in a row add
            // nothing.
            out.push_back(n);
            n = -1;
        }
    }
    // The last number has no separator after it. Without this line "0,1,3" would lose its 3 and
    // "0" would give nothing.
    if (n >= 0) out.push_back(n);
    return out;
}

}  // namespace screens
