// An action's feedback: the sounds it makes and the coach's report come from the session, once
// the rules took the action; a refused action is silent, and a score waits for its slams.
#include "session/feedback.hpp"

#include <utility>
#include <vector>

#include "session_fixture.hpp"

namespace {

using Report = std::pair<std::string, std::string>;

// Wraps the session fixture with a listener on the coach's reports, so a test can compare
// everything reported as one list, in order.
class FeedbackTest : public SessionTest {
  protected:
    // Only the second callback is given; it gets a report's kind and argument. It captures this,
    // so it may run only while the fixture and its list exist.
    void SetUp() override {
        game.set_feedback(nullptr, [this](const std::string& kind, const std::string& arg) {
            reports.emplace_back(kind, arg);
        });
    }
    std::vector<Report> reports;
};

std::vector<std::string> names(const session::Feedback& f) {
    std::vector<std::string> out;
    for (const session::Cue& c : f.sounds) out.emplace_back(c.name.text());
    return out;
}

// The cases are never played: feedback_of is asked directly, so shop and alley actions can all be
// read against one run that has just begun its first point.
TEST_F(FeedbackTest, EachKindOfActionHasItsSoundsAndReport) {
    ASSERT_TRUE(game.act(session::Start{.seed = 3}).done);
    ASSERT_TRUE(game.act(session::PlayPoint{}).done);
    const tumbra::Run& run = *game.run();
    // Only done is set here. The check for refusal passes {} instead, an Outcome whose done is
    // left at its default.
    session::Outcome taken;
    taken.done = true;
    struct Case {
        session::Action action;
        std::vector<std::string> sounds;
        int buzz_ms;
        Report report;
    };
    // The argument can decide the sound: AlleyChoose with "sell:0" gives a coin, with "face" a
    // stamp. A pair of empty strings means there is nothing to tell the coach.
    const Case cases[] = {
        {session::Hold{2}, {"hold"}, 12, {"hold", "2"}},
        {session::Reroll{}, {"reroll", "roll"}, 35, {"roll", ""}},
        {session::Collect{}, {"coin"}, 0, {"collect", ""}},
        {session::SkipShop{}, {"coin"}, 0, {"", ""}},
        {session::Buy{1}, {"buy"}, 15, {"buy", "1"}},
        {session::SellTrick{0}, {"coin"}, 15, {"", ""}},
        {session::NextPoint{}, {}, 0, {"nextpoint", ""}},
        {session::ChooseTicket{0}, {"stamp"}, 25, {"keep", ""}},
        {session::ApplyFace{0, 0}, {"stamp"}, 25, {"apply", ""}},
        {session::AlleyChoose{"sell:0"}, {"coin"}, 20, {"", ""}},
        {session::AlleyChoose{"face"}, {"stamp"}, 20, {"", ""}},
        {session::PlaceRail{"ahead", 2}, {}, 15, {"", ""}},
        {session::Score{"chance"}, {"roll"}, 30, {"score", "chance"}},  // the run plays on
        {session::Restock{}, {}, 0, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(session::name(c.action)));
        const session::Feedback f = session::feedback_of(c.action, taken, &run);
        EXPECT_EQ(names(f), c.sounds);
        EXPECT_EQ(f.buzz_ms, c.buzz_ms);
        EXPECT_EQ(Report(f.coach, f.coach_arg), c.report);
        EXPECT_TRUE(names(session::feedback_of(c.action, {}, &run)).empty()) << "refused: silent";
    }
}

TEST_F(FeedbackTest, TheSessionReportsWhatItTookAndAScoreOnceItsSlamsAreOn) {
    ASSERT_TRUE(game.act(session::Start{.seed = 3}).done);
    ASSERT_TRUE(game.act(session::PlayPoint{}).done);
    ASSERT_TRUE(game.act(session::Hold{1}).done);
    EXPECT_FALSE(game.act(session::Hold{99}).done);
    // Four actions were sent after the listener was set, but only two entries are expected: Start
    // reports nothing, and Hold{99} was refused.
    EXPECT_EQ(reports, (std::vector<Report>{{"play", ""}, {"hold", "1"}}));
    reports.clear();

    ASSERT_TRUE(game.act(session::Score{"chance"}).done);
    EXPECT_TRUE(reports.empty()) << "held for the slams";
    // Giving the held feedback also empties it, so the second call below adds no entry.
    game.give_held_feedback();
    EXPECT_EQ(reports, (std::vector<Report>{{"score", "chance"}}));
    game.give_held_feedback();
    EXPECT_EQ(reports.size(), 1u) << "given once";
}

}  // namespace
