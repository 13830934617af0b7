#pragma once
// A test's or a tool's way to set up a situation by hand (particular dice, money, a phase); the
// screens never include it, so every change they make is an action.
//   session::SetUp::run(game.session()).s.money = 50;
#include <memory>

#include "session/session.hpp"

namespace session {

struct SetUp {
    // The run in play, to change by hand; the next rebuild saves it.
    static tumbra::Run& run(Session& s);
    // Puts a run in play (none: back to no run).
    static void put(Session& s, std::unique_ptr<tumbra::Run> run);
    static void set_unlocked(Session& s, std::vector<std::string> lines);
    // The profile, to change by hand.
    static tumbra::Meta& meta(Session& s);
};

}  // namespace session
