#pragma once
// A session over files in memory, and a plain player that moves any run on: it scores the first
// box it may, collects, walks past the shop and the Back Alley, and now and then holds and rerolls.
#include <gtest/gtest.h>

#include "meta/meta.hpp"
#include "platform/storage/memory_storage.hpp"
#include "rules/data/boxes.hpp"
#include "session/session.hpp"

using tumbra::Phase;

class SessionTest : public ::testing::Test {
  protected:
    // One action that moves the run on; false once the run is over or nothing was taken.
    bool step(int turn) {
        const tumbra::Run& r = *game.run();
        const Phase phase = r.s.phase;
        if (phase == Phase::Select) return game.act(session::PlayPoint{}).done;
        if (phase == Phase::Cleared) return game.act(session::Collect{}).done;
        if (phase == Phase::Shop) return game.act(session::NextPoint{}).done;
        if (phase == Phase::Alley) return game.act(session::LeaveAlley{}).done;
        if (phase != Phase::Play) return false;
        if (turn % 3 == 0 && r.s.rerolls > 0) {
            game.act(session::Hold{turn % 5});
            return game.act(session::Reroll{}).done;
        }
        for (const auto& box : tumbra::Data::CATS)
            if (r.scoreable(box.id)) return game.act(session::Score{std::string(box.id)}).done;
        return false;
    }
    // Deals a run from the seed and plays up to `actions` steps of it.
    void play(std::int64_t seed, int actions) {
        ASSERT_TRUE(game.act(session::Start{.seed = seed}).done);
        for (int i = 0; i < actions && step(i); ++i) {
        }
    }

    tumbra::MemoryStorage storage;
    tumbra::Meta meta{storage};
    session::Session game{meta};
};
