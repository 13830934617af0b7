// Whole runs by a player who shops: buys what it can afford, keeps the first ticket of every
// pack, puts every face it gets on the first face that takes it, restocks now and then and
// spends its tricks. The limits of charms, tricks, dice, split and Wild Faces hold at every
// step, money never goes below 0, and the saved form reloads to the very same run.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rules/data/boxes.hpp"
#include "rules/data/constants.hpp"
#include "rules/data/tricks.hpp"
#include "rules/run.hpp"

namespace tumbra {
namespace {

void expect_sound(const tumbra::Run& run, const char* after) {
    EXPECT_LE(run.s.relics.size(), static_cast<std::size_t>(Data::MAX_RELICS)) << after;
    EXPECT_LE(static_cast<Int>(run.s.tricks.size()), Data::MAX_TRICKS + 1) << after;
    EXPECT_LE(run.s.dice.size(), static_cast<std::size_t>(Data::MAX_DICE)) << after;
    EXPECT_LE(run.split_count(), tumbra::Run::MAX_SPLITS) << after;
    EXPECT_LE(run.wild_count(), tumbra::Run::MAX_WILDS) << after;
    EXPECT_GE(run.s.money, 0) << after;
    tumbra::Run reloaded;
    ASSERT_TRUE(reloaded.from_save_text(run.save_text())) << after;
    EXPECT_EQ(reloaded.save_text(), run.save_text()) << after;
}

// Puts the pending face on the first face that takes it; drops it when none can, as the
// face screen does.
void apply_pending(tumbra::Run& run) {
    for (Int d = 0; d < static_cast<Int>(run.s.dice.size()) && !run.s.pending.empty(); ++d)
        for (Int f = 0; f < 6 && !run.s.pending.empty(); ++f) run.apply_face(d, f);
    run.s.pending.clear();
}

struct Tally {
    std::map<std::string, int> bought;  // by offer type
    int faces = 0;
    int tricks_used = 0;
    int restocks = 0;
};

void shop(tumbra::Run& run, Tally& tally) {
    for (int round = 0; round < 2; ++round) {
        if (round > 0 && run.restock()) ++tally.restocks;
        for (Int i = 0; i < static_cast<Int>(run.s.shop.size()); ++i) {
            const std::string type = run.s.shop[static_cast<std::size_t>(i)].type;
            if (!run.buy(i)) continue;
            ++tally.bought[type];
            run.choose_ticket(0);
            if (!run.s.pending.empty()) {
                apply_pending(run);
                ++tally.faces;
            }
            expect_sound(run, "buying");
        }
    }
    // Makes room in a full charm row for the next shop.
    if (run.s.relics.size() == static_cast<std::size_t>(Data::MAX_RELICS)) run.sell(0);
    EXPECT_TRUE(run.next_blind());
}

void play_turn(tumbra::Run& run, Tally& tally) {
    if (!run.s.tricks.empty()) {
        const Data::Trick* trick = Data::trick(run.s.tricks.front());
        std::string text;
        if (trick->box) {
            for (const Data::Box& box : Data::CATS)
                if (text.empty() && run.s.used.count(std::string(box.id)))
                    text = run.use_box_trick(0, box.id);
        } else {
            for (Int d = 0; d < static_cast<Int>(run.s.dice.size()) && text.empty(); ++d)
                text = run.use_trick(0, d, (d + 1) % static_cast<Int>(run.s.dice.size()));
        }
        if (!text.empty()) ++tally.tricks_used;
        expect_sound(run, "a trick");
    }
    std::string_view best;
    Int most = -1;
    for (const Data::Box& box : Data::CATS) {
        if (!run.scoreable(box.id)) continue;
        const Int total = run.evaluate(box.id).total;
        if (total > most) {
            most = total;
            best = box.id;
        }
    }
    ASSERT_TRUE(run.score(best).has_value());
}

TEST(ShoppingRuns, LimitsHoldAndSavesReloadThroughWholeRuns) {
    Tally tally;
    for (Int seed = 1; seed <= 6; ++seed) {
        tumbra::Run run;
        run.start("standard", 1, seed);
        run.s.money = 30;  // enough to shop from the first Point
        for (int step = 0; step < 2000 && !tumbra::phase_ended(run.s.phase); ++step) {
            const tumbra::Phase phase = run.s.phase;
            if (phase == Phase::Select) {
                ASSERT_TRUE(run.play());
            } else if (phase == Phase::Play) {
                play_turn(run, tally);
            } else if (phase == Phase::Cleared) {
                ASSERT_TRUE(run.collect());
            } else if (phase == Phase::Shop) {
                shop(run, tally);
            } else if (phase == Phase::Alley) {
                run.leave_alley();
            } else {
                FAIL() << "unexpected phase " << phase;
            }
            expect_sound(run, std::string(tumbra::phase_word(phase)).c_str());
            if (::testing::Test::HasFailure()) return;
        }
    }
    // The player really shopped.
    for (const char* type : {"relic", "trick", "facepack", "pack"}) EXPECT_GT(tally.bought[type], 0) << type;
    EXPECT_GT(tally.faces, 0);
    EXPECT_GT(tally.tricks_used, 0);
    EXPECT_GT(tally.restocks, 0);
}

}  // namespace
}  // namespace tumbra
