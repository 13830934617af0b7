// A score's typed events beside its notes: each event the screens react to (money, the upper
// bonus, a TUMBRA! bonus, a Glass Face broken, The Cheat, the Point's end) comes with the note
// that tells of it, so no screen reads the wording.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/data/constants.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

using Kind = ScoreEvent::Kind;

// One event a case expects, compared by position with the event the Run reports. Both the amount
// and the note can be left loose, so a row pins down only what it is about.
struct Expected {
    Kind kind;
    // A negative amount switches the comparison off; the upper bonus rows use -1 because the bonus
    // value is not their subject.
    Int amount;
    // Matched as a prefix, so "Upper bonus +" accepts whatever value and pay follow it. An empty
    // string is not a loose match: it requires the event's note index to be -1.
    std::string note;  // the note the event points at; "" for an event without one
};

struct Case {
    const char* name;
    std::vector<std::string> charms;
    std::vector<int> dice;
    std::string box;
    // Called once the dice are laid, so it can build on them. Example: with upperPips at 60, three
    // 6s in the Sixes box make 78 and carry the card past 63.
    std::function<void(Run&)> set_up;  // after the Point is in play
    std::vector<Expected> events;
};

// Charms go in before play(), and the dice are overwritten after it, so the roll play() made has
// no say in the result.
Run in_play(const Case& c) {
    Run run;
    run.start("standard", 1, 31);
    run.s.boss = "fog";  // scores as usual
    for (const std::string& id : c.charms) run.s.relics.push_back({id, 0});
    EXPECT_TRUE(run.play());
    for (std::size_t i = 0; i < c.dice.size(); ++i) {
        // fi is the zero-based face index and v the number shown; they must agree. A die showing 3
        // has fi 2, which is why the Gold Face row marks mods[2].
        run.s.dice[i].fi = c.dice[i] - 1;
        run.s.dice[i].v = c.dice[i];
    }
    // A row with {} holds an empty std::function, and calling that would throw.
    if (c.set_up) c.set_up(run);
    return run;
}

TEST(ScoreEvents, EachEventComesWithTheNoteThatTellsOfIt) {
    // The type is qualified because inside a test body plain Run would find the member function
    // testing::Test::Run().
    auto last_turn = [](tumbra::Run& r) { r.s.hands = 1; };
    auto pit_boss = [](tumbra::Run& r) {
        r.s.blind = 2;
        r.s.hands = 1;
    };
    const std::vector<Case> cases{
        {"a charm pays",
         {"payroll"},
         {1, 2, 3, 4, 6},
         "chance",
         {},
         {{Kind::MoneyEarned, 1, "Payroll: +$1"}}},
        {"two charms pay",
         {"payroll", "tightrope"},
         {1, 2, 3, 4, 5},
         "large",
         {},
         {{Kind::MoneyEarned, 2, "Tightrope: +$2"}, {Kind::MoneyEarned, 1, "Payroll: +$1"}}},
        {"the upper bonus",
         {},
         {6, 6, 6, 1, 2},
         "n6",
         [](tumbra::Run& r) { r.s.upperPips = 60; },
         {{Kind::UpperBonus, -1, "Upper bonus +"}}},
        {"the upper bonus and the Bonus Hunter's pay share one note",
         {"hunter"},
         {6, 6, 6, 1, 2},
         "n6",
         [](tumbra::Run& r) { r.s.upperPips = 60; },
         {{Kind::UpperBonus, -1, "Upper bonus +"}, {Kind::MoneyEarned, 4, "Upper bonus +"}}},
        {"The Cheat keeps a scratched box open",
         {"cheat"},
         {1, 2, 3, 4, 6},
         "yatzy",
         {},
         {{Kind::BoxKept, 0, "The Cheat: "}}},
        {"a second TUMBRA! showing",
         {},
         {5, 5, 5, 5, 5},
         "three",
         [](tumbra::Run& r) { r.s.used["yatzy"] = {50}; },
         {{Kind::TumbraBonus, 50, "TUMBRA! bonus +50"}}},
        {"a Gold Face pays",
         {},
         {3, 3, 3, 1, 2},
         "three",
         [](tumbra::Run& r) { r.s.dice[0].mods[2] = "gold"; },
         {{Kind::MoneyEarned, 2, "Gold Face: +$2"}}},
        {"the target made with turns to spare",
         {},
         {6, 6, 6, 6, 5},
         "chance",
         [](tumbra::Run& r) { r.s.score = r.target() - 1; },
         {{Kind::TargetMade, 0, ""}}},
        {"the last turn wins the Point",
         {},
         {6, 6, 6, 6, 5},
         "chance",
         [&](tumbra::Run& r) {
             last_turn(r);
             // The score already stands at the target before the box is filled, so nothing crosses
             // it here and no TargetMade is expected beside PointWon.
             r.s.score = r.target();
         },
         {{Kind::PointWon, 0, ""}}},
        {"the Pit Boss Point won clears the Night",
         {},
         {6, 6, 6, 6, 5},
         "chance",
         [&](tumbra::Run& r) {
             pit_boss(r);
             r.s.score = r.target();
         },
         {{Kind::PointWon, 0, ""}, {Kind::NightCleared, 0, ""}}},
        {"the Pit Boss Point lost ends the run",
         {},
         {1, 2, 3, 4, 6},
         "yatzy",
         pit_boss,
         {{Kind::RunLost, 0, ""}}},
        {"the last Night's Pit Boss Point won wins the run",
         {},
         {6, 6, 6, 6, 5},
         "chance",
         [&](tumbra::Run& r) {
             pit_boss(r);
             // With the final Night set, the same win reports RunWon alone, in place of PointWon
             // and NightCleared.
             r.s.ante = Data::FINAL_ANTE;
             r.s.score = r.target();
         },
         {{Kind::RunWon, 0, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tumbra::Run run = in_play(c);
        const std::optional<ScoreOutcome> out = run.score(c.box);
        ASSERT_TRUE(out.has_value());
        // Checked before the loop so that both lists can share one index; it also makes an
        // unexpected extra event fail the row.
        ASSERT_EQ(out->events.size(), c.events.size());
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            const ScoreEvent& e = out->events[i];
            const Expected& want = c.events[i];
            EXPECT_EQ(e.kind, want.kind) << i;
            if (want.amount >= 0) {
                EXPECT_EQ(e.amount, want.amount) << i;
            }
            if (want.note.empty()) {
                EXPECT_EQ(e.note, -1) << i;
                continue;
            }
            // The range is asserted before the cast below, since -1 turned into size_t would index
            // far outside the notes.
            ASSERT_GE(e.note, 0) << i;
            ASSERT_LT(e.note, static_cast<int>(out->notes.size())) << i;
            // rfind with position 0 can match at the very start alone, so a result of 0 means the
            // note begins with the wanted text.
            EXPECT_EQ(out->notes[static_cast<std::size_t>(e.note)].rfind(want.note, 0), 0u)
                << out->notes[static_cast<std::size_t>(e.note)];
            EXPECT_TRUE(out->has(want.kind));
        }
    }
}

TEST(ScoreEvents, AGlassFaceThatBreaksSaysWhichDie) {
    // A Glass Face breaks one time in eight: some seed among these breaks it.
    bool broke = false;
    // Each seed gets a fresh run, and the loop stops at the first break.
    for (Int seed = 1; seed < 200 && !broke; ++seed) {
        tumbra::Run run;
        run.start("standard", 1, seed);
        ASSERT_TRUE(run.play());
        for (auto& die : run.s.dice) die.fi = 2, die.v = 3;
        // The mark sits on face index 2, the face each die was just set to show. The die at index
        // 3 is "die 4" in the note, which counts from one.
        run.s.dice[3].mods[2] = "glass";
        const auto out = run.score("chance");
        ASSERT_TRUE(out.has_value());
        for (const ScoreEvent& e : out->events) {
            if (e.kind != Kind::GlassShattered) continue;
            broke = true;
            EXPECT_EQ(e.die, 3);
            EXPECT_EQ(out->notes[static_cast<std::size_t>(e.note)], "Glass Face shattered on die 4");
        }
        if (!broke) {
            // With no charms and no other marked faces, an unbroken glass leaves nothing to tell.
            EXPECT_TRUE(out->notes.empty());
        }
    }
    // Without this, a loop in which no glass broke would pass having checked no event at all.
    EXPECT_TRUE(broke);
}

}  // namespace
}  // namespace tumbra
