/*
 * Maps an action that was taken to its sounds, its buzz and its report to the coach. feedback_of
 * visits the variant and overload resolution picks the matching function; kinds without one fall
 * to the template and give empty feedback. Most answers are fixed, while a few look at the
 * action's fields, the outcome or the run as it now stands.
 */
#include "session/feedback.hpp"

#include <type_traits>

#include "art/art.hpp"
#include "rules/run.hpp"

namespace session {
namespace {

using Kind = tumbra::ScoreEvent::Kind;

// An exact overload wins over this template, so a new kind of action compiles without an entry and
// is simply silent.
template <class T>
Feedback of(const T&, const Outcome&, const tumbra::Run&) {
    return {};  // no sound of its own, nothing for the coach
}

Feedback of(const Hold& a, const Outcome&, const tumbra::Run&) {
    // The values fill Feedback in order: sounds, buzz length, buzz strength, coach word and its
    // argument. Each cue is likewise name, pitch, volume.
    return {{{"hold", 0.92f, -9.0f}}, 12, 0.5f, "hold", std::to_string(a.die)};
}
Feedback of(const Reroll&, const Outcome&, const tumbra::Run&) {
    return {{{"reroll"}, {"roll", 1.1f, -4.0f}}, 35, 0.7f, "roll", ""};
}
Feedback of(const PlayPoint&, const Outcome&, const tumbra::Run& run) {
    return {{{run.boss().empty() ? SoundName("roll") : SoundName("boss")}}, 35, 0.7f, "play", ""};
}
Feedback of(const UseTrick&, const Outcome&, const tumbra::Run&) {
    // Without its own sound the trick borrows the reroll's, pitched up so it sounds different.
    return {{{"trick", art::art().sound("trick") ? 1.0f : 1.3f, -4.0f}}, 25, 0.6f, "trickuse", ""};
}
Feedback of(const UseBoxTrick&, const Outcome&, const tumbra::Run&) {
    return {{{"trick"}}, 20, 0.6f, "", ""};
}
Feedback of(const PlaceRail&, const Outcome&, const tumbra::Run&) {
    return {{}, 15, 0.5f, "", ""};
}
Feedback of(const Collect&, const Outcome&, const tumbra::Run&) {
    return {{{"coin"}}, 0, -1.0f, "collect", ""};
}
Feedback of(const SkipShop&, const Outcome&, const tumbra::Run&) {
    return {{{"coin"}}, 0, -1.0f, "", ""};
}
Feedback of(const Buy& a, const Outcome&, const tumbra::Run&) {
    return {{{"buy"}}, 15, -1.0f, "buy", std::to_string(a.item)};
}
Feedback of(const SellTrick&, const Outcome&, const tumbra::Run&) {
    return {{{"coin", 1.0f, -3.0f}}, 15, -1.0f, "", ""};
}
Feedback of(const NextPoint&, const Outcome&, const tumbra::Run&) {
    return {{}, 0, -1.0f, "nextpoint", ""};
}
Feedback of(const ChooseTicket&, const Outcome&, const tumbra::Run&) {
    return {{{"stamp"}}, 25, 0.7f, "keep", ""};
}
Feedback of(const ApplyFace&, const Outcome&, const tumbra::Run&) {
    return {{{"stamp"}}, 25, 0.7f, "apply", ""};
}
Feedback of(const AlleyChoose& a, const Outcome&, const tumbra::Run&) {
    // The rfind from position 0 is a prefix test, so each deal whose name starts with "sell"
    // sounds like money, as does "loan".
    const bool cash = a.deal.rfind("sell", 0) == 0 || a.deal == "loan";
    return {{{cash ? SoundName("coin") : SoundName("stamp")}}, 20, 0.6f, "", ""};
}
// A score: the run's end, or the dice rolling again for the next turn; then a shattered glass
// face and money earned.
Feedback of(const Score& a, const Outcome& out, const tumbra::Run& run) {
    Feedback f;
    const bool won = out.has(Kind::RunWon);
    // The end of the run comes first and excludes the roll. Otherwise the dice roll only if the
    // run is still in play after the score; in another phase neither sound nor buzz is set here.
    if (won || out.has(Kind::RunLost)) {
        f.sounds.push_back({won ? SoundName("win") : SoundName("lose")});
    } else if (run.s.phase == tumbra::Phase::Play) {
        f.sounds.push_back({"roll", 1.0f, -4.0f});
        f.buzz_ms = 30;
        f.buzz_amplitude = 0.6f;
    }
    // Cues are added in event order, one for each event, so two shattered faces give two "shatter"
    // cues after the opening sound.
    if (out.score)
        for (const auto& e : out.score->events) {
            if (e.kind == Kind::GlassShattered) f.sounds.push_back({"shatter"});
            if (e.kind == Kind::MoneyEarned) f.sounds.push_back({"coin", 1.0f, -3.0f});
        }
    f.coach = "score";
    f.coach_arg = a.box;
    return f;
}

}  // namespace

Feedback feedback_of(const Action& action, const Outcome& out, const tumbra::Run* run) {
    // The run is dereferenced below, so a missing one has to be turned away here.
    if (!out.done || !run) return {};
    return std::visit([&](const auto& a) { return of(a, out, *run); }, action);
}

}  // namespace session
