// What the screen bot does on each screen: one move, made of a tap or two, as a player would.
#include <string>

#include "rules/data.hpp"
#include "rules/seed_code.hpp"
#include "screens/coach/coach.hpp"
#include "session/set_up.hpp"
#include "sim/bot.hpp"
#include "sim/screen_bot.hpp"
#include "ui/button.hpp"

namespace tumbra::sim {
namespace {

using screens::ScreenId;

// False for null and for a control that is not a button, so the result of find() can be passed
// straight in.
bool enabled(ui::Control* c) {
    auto* b = dynamic_cast<ui::Button*>(c);
    return b && !b->disabled();
}

}  // namespace

// The coach goes before the screen switch, because its steps lie over ordinary screens and need
// the press it asks for. A restart is drawn only once the run is dealt, and it returns early,
// leaving the stall count as it was.
void ScreenBot::move() {
    const auto before = checks_.snapshot();
    if (started_ && chance(options_.restart_chance)) {
        restart(chance(options_.damage_chance));
        return;
    }
    if (game_.main().coach().active()) {
        on_tutorial();
    } else
        switch (game_.main().screen_id()) {
            case ScreenId::Menu:
                on_menu();
                break;
            case ScreenId::Select:
                on_select();
                break;
            case ScreenId::Play:
                on_play();
                break;
            case ScreenId::Cleared:
                on_cleared();
                break;
            case ScreenId::Shop:
                on_shop();
                break;
            case ScreenId::Pack:
                on_pack();
                break;
            case ScreenId::Apply:
                on_apply();
                break;
            case ScreenId::Alley:
                on_alley();
                break;
            case ScreenId::End:
                on_end();
                break;
            case ScreenId::Build:
                on_build();
                break;
            case ScreenId::Settings:
                on_settings();
                break;
            case ScreenId::Collection:
            case ScreenId::Howto:
            case ScreenId::Credits:
            case ScreenId::History:
            case ScreenId::Stats:
                on_aside();
                break;
        }
    // Moves that change nothing, again and again: the screen offers no way on that works.
    stalled_ = checks_.snapshot() == before ? stalled_ + 1 : 0;
    // Only recorded actions count against max_actions. Moves that merely advance the clock or find
    // nothing to tap never reach that limit, so this count is what ends a loop of them. One
    // changed snapshot sets it back to 0.
    if (stalled_ > 60) fail("sixty moves on " + game_.main().screen_key() + " changed nothing");
}

// The coach says what to do: a tap anywhere to read on, else the press its spotlight asks for.
void ScreenBot::on_tutorial() {
    auto& coach = game_.main().coach();
    record_.tutorial = true;
    if (coach.waiting()) {
        // Time passes without a recorded action; the next move asks the coach again.
        game_.driver().advance(0.2f);
        return;
    }
    const auto step = coach._coach_step();
    if (!step) return;
    if (step->def->do_ == "next") {
        actions_.push_back("tap anywhere");
        // Half the width and three tenths of the height: in a 390 by 844 window the tap lands at
        // about (195, 253).
        game_.driver().tap_at(game_.window() * glm::vec2(0.5f, 0.3f));
        after_action();
        return;
    }
    ui::Control* target = find(step->at);
    if (!target) return fail("the coach points at " + step->at + ", which is not on screen");
    if (step->def->do_ == "peek") return long_press(target, step->at);
    // Scoring goes through score_tap so that the tap during the replay is tried in the tutorial
    // too.
    if (step->def->do_ == "score") return score_tap(step->at);
    tap(target, step->at);
}

// Only opens the other screen. The following moves see its screen id, and that screen's own
// handler finds the way back.
void ScreenBot::side_trip() {
    static const char* const TRIPS[] = {"COLLECTION", "HOW TO PLAY", "settings"};
    if (game_.main().screen_id() == ScreenId::Menu) {
        tap(TRIPS[below(3)]);
        return;
    }
    tap("BUILD");
}

void ScreenBot::on_menu() {
    auto& main = game_.main();
    if (done_) return;
    // play() does not reset tutorial_tried_, so one bot tries the tutorial at most once over all
    // its runs, even if the profile still says it is not done.
    if (!started_ && options_.tutorial && !main.meta().profile().tutorialDone && !tutorial_tried_) {
        tutorial_tried_ = true;
        tap("TUTORIAL");
        return;
    }
    // The code field means the seed dialog is open, so it is handled before anything on the menu
    // behind it.
    if (find("seed_code")) {
        // A damaged profile was set aside with what it had opened: the standard game it is.
        if (!game_.driver().find_all_containing("haven't opened yet").empty()) {
            // The flag lasts for the rest of this run: after Cancel, a later move opens the dialog
            // again and types the standard code with the same seed.
            plain_deal_ = true;
            tap("Cancel");
            return;
        }
        const SeedDeal deal = plain_deal_ ? SeedDeal{"standard", 1, "standard", seed_}
                                          : SeedDeal{options_.set, options_.level, options_.table, seed_};
        type_code(seed_code(deal));
        // A true result says the button was found and tapped, not that a run exists, which is why
        // has_run() is asked further down. An earlier true is kept when a run has to be dealt
        // again after a restart.
        started_ = tap("PLAY THIS SEED  ▸") || started_;
        return;
    }
    if (ui::Control* resume = find("continue")) {
        tap(resume, "continue");
        return;
    }
    if (chance(options_.side_trip_chance * 3)) return side_trip();
    if (chance(0.02)) {
        if (ui::Control* card = find("1  " + std::string(Data::LEVELS[0].name)))
            long_press(card, "the first level");
        return;
    }
    // A run of this seed is going (the program was started again): resume it; else deal it.
    if (started_ && session::SetUp::meta(main.session()).has_run()) {
        tap("play");
        return;
    }
    tap("seed");
}

void ScreenBot::on_select() {
    const Run& r = *run();
    // The finished tutorial deals a first run of its own: the bot puts it down for its seed's.
    if (!started_) {
        // MENU is on the build screen, so it is tapped only if BUILD was found. With started_
        // still false, the menu then deals the seed's own run.
        tap("BUILD") && tap("MENU");
        return;
    }
    // With endless_nights at 1 the bot plays on through Night FINAL_ANTE + 1 and leaves on
    // reaching FINAL_ANTE + 2. done_ is set only if both taps landed; otherwise a later move tries
    // again.
    if (r.s.endless && r.s.ante > Data::FINAL_ANTE + options_.endless_nights) {
        // Endless far enough: the player puts the game down, from the build's MENU.
        if (tap("BUILD") && tap("MENU")) done_ = true;
        return;
    }
    if (chance(options_.side_trip_chance)) return side_trip();
    if (chance(0.02) && find("boss")) return long_press(find("boss"), "boss");
    tap("play");
}

// Each call takes one step: a die to hold, a roll, or a score. The plan is worked out afresh from
// the run on the next call, so nothing here relies on dice read before a tap.
void ScreenBot::on_play() {
    const Run& r = *run();
    if (!r.s.tricks.empty() && chance(0.06)) return use_trick();
    if (chance(options_.side_trip_chance / 2)) return side_trip();
    if (chance(0.01)) {
        if (ui::Control* cell = find("cell:large")) return long_press(cell, "cell:large");
    }
    if (!ready_to_score(r)) {
        const std::string roll = std::to_string(r.s.rerollsUsed) + "/" + std::to_string(r.s.hands);
        // The key, such as "1/3", changes with either count. The tapped dice are then forgotten,
        // or a die tapped on an earlier roll would be passed over on this one.
        if (roll != hold_roll_) hold_roll_ = roll, held_tapped_.clear();
        const std::vector<bool> keep = keep_plan(r);
        for (std::size_t i = 0; i < keep.size() && i < r.s.dice.size(); ++i) {
            if (r.s.dice[i].held == keep[i] || held_tapped_.count(i)) continue;
            held_tapped_.insert(i);
            tap("die:" + std::to_string(i));
            return;
        }
        // A missing or disabled roll button falls through to scoring, so the bot does not wait for
        // a roll it cannot make.
        if (enabled(find("roll"))) {
            tap("roll");
            return;
        }
    }
    const Choice best = best_box(r);
    const std::string cell = "cell:" + best.box;
    // The first tap on the box goes through tap(), which waits until the screen is still;
    // score_tap then makes the second.
    if (best.box.empty() || !tap(cell)) return fail("no box to score on the play screen");
    score_tap(cell);
}

// The second tap on a box scores it: while its replay runs, one more tap must change nothing.
void ScreenBot::score_tap(const std::string& cell) {
    ui::Control* c = find(cell);
    if (!c) return fail(cell + " went away after its first tap");
    actions_.push_back("tap " + cell);
    begin_action();
    // Tapped through the driver directly: tap() would wait for the replay to end, and the extra
    // tap below has to land while it runs.
    game_.driver().tap(c);
    auto& main = game_.main();
    if (main.busy()) {
        static const char* const OTHERS[] = {"roll", "die:0", "cell:chance", "BUILD", "?"};
        const std::string other = OTHERS[below(5)];
        if (ui::Control* o = find(other)) {
            // Taken after the scoring tap, so the score itself is not mistaken for a change. An
            // extra tap that cuts the replay short fails as well.
            const auto before = checks_.snapshot();
            actions_.push_back("tap " + other + " during the replay");
            game_.driver().tap(o);
            if (checks_.snapshot() != before || !main.busy())
                fail("a tap on " + other + " during a replay changed the game");
        }
    }
    // Both taps count as one action, and the wait for the replay happens here.
    after_action("score and replay");
}

void ScreenBot::use_trick() {
    const Run& r = *run();
    // Picks among the first three tricks at most. The caller has checked that there is at least
    // one.
    const Int k = below(static_cast<Int>(std::min<std::size_t>(r.s.tricks.size(), 3)));
    const auto* t = Data::trick(r.s.tricks[static_cast<std::size_t>(k)]);
    const std::string name = "trick:" + std::to_string(k);
    if (!t || !tap(name)) return;
    if (t->box) {
        // A trick that needs a box goes on the first one that already holds a total.
        for (const auto& [box, totals] : r.s.used)
            if (!totals.empty()) return (void)tap("cell:" + std::string(box));
        tap(name);  // nothing filled yet: put it back
        return;
    }
    if (t->dice == 0) {
        tap(name);
        return;
    }
    // On the lowest die; Mirror copies the highest onto it.
    std::size_t low = 0, high = 0;
    // Strict comparisons leave ties with the earlier die: for 4, 2, 2, 6 low is 1 and high is 3.
    for (std::size_t i = 0; i < r.s.dice.size(); ++i) {
        if (r.s.dice[i].v < r.s.dice[low].v) low = i;
        if (r.s.dice[i].v > r.s.dice[high].v) high = i;
    }
    if (t->dice == 2) tap("die:" + std::to_string(high));
    tap("die:" + std::to_string(low));
}

void ScreenBot::on_cleared() {
    const Run& r = *run();
    // Cleared here, ahead of the shop, so that each visit considers its offers from the first and
    // has its full number of restocks.
    shop_next_ = 0;
    restocks_ = 0;
    // rail_tried_ keeps a visit to one attempt, even if the bet did not go through. The next call
    // skips this branch and clears the flag on its way out.
    if (r.bets_on() && !r.rail_used_tonight() && !rail_tried_ && chance(0.4)) {
        rail_tried_ = true;
        // The draws index two offers and three stakes, so both lists must hold at least that many.
        const std::string id(r.rail_offers()[static_cast<std::size_t>(below(2))]);
        const Int stake = Data::RAIL_CHIPS[static_cast<std::size_t>(below(3))];
        if (tap("rail:" + id)) tap("stake:" + std::to_string(stake));
        return;
    }
    rail_tried_ = false;
    if (r.s.blind < 2 && chance(0.2) && find("skipshop")) {
        tap("skipshop");
        return;
    }
    tap("collect");
}

// The offers in order, each bought as the rules bot would want it; then a restock or two, and on.
void ScreenBot::on_shop() {
    const Run& r = *run();
    if (chance(options_.side_trip_chance)) return side_trip();
    const auto& shop = r.s.shop;
    while (shop_next_ < shop.size()) {
        // Advanced before the offer is judged, so each is considered once per pass, and the pass
        // resumes after it when a purchase leads through another screen.
        const std::size_t i = shop_next_++;
        const ShopItem& item = shop[i];
        const double want = want_chance(r, item);
        // A want of 1 or more buys without a draw and 0 never buys; 0.25 buys about one time in
        // four.
        if (item.sold || item.price > r.s.money || !(want >= 1.0 || (want > 0.0 && chance(want)))) continue;
        if (tap("tile:" + std::to_string(i)) && enabled(find("buy"))) tap("buy");
        return;
    }
    const Int cost = r.restock_cost();
    // A paid restock must leave at least 8: at a cost of 5 the bot needs 13. Free ones count
    // towards the limit of two as well.
    if (restocks_ < 2 && (r.s.freeRestocks > 0 || (r.s.money >= cost + 8 && chance(0.3)))) {
        ++restocks_;
        shop_next_ = 0;
        // The button is found by its text, so this label must match what the shop shows, price
        // included.
        tap("RESTOCK " + (cost == 0 ? std::string("FREE") : "$" + std::to_string(cost)));
        return;
    }
    tap("next");
}

void ScreenBot::on_pack() {
    if (tap("TEAR IT OPEN")) return;
    const Int tickets = static_cast<Int>(run()->s.pack.size());
    if (chance(0.1)) {
        tap("SKIP");
        return;
    }
    // An empty pack still asks for ticket 0, which is not found, so the clock moves on instead.
    if (tap("ticket:" + std::to_string(below(tickets))))
        tap("keep");
    else
        game_.driver().advance(0.3f);  // the cards are still coming out
}

void ScreenBot::on_apply() {
    const Run& r = *run();
    const auto faces = static_cast<Int>(r.s.dice.size()) * 6;
    // Twelve random faces are tried, and the thirteenth call gives up. Faces are numbered through
    // all the dice: 20 is die 3, face 2.
    if (apply_tries_++ < 12) {
        const Int at = below(faces);
        if (tap("face:" + std::to_string(at / 6) + ":" + std::to_string(at % 6)) &&
            enabled(find("apply_btn"))) {
            tap("apply_btn");
            // The next face waiting gets its full twelve tries.
            apply_tries_ = 0;
        }
        return;
    }
    // No face takes it: the player walks away from it.
    apply_tries_ = 0;
    if (!tap("BACK TO SHOP")) tap("WALK AWAY");
}

void ScreenBot::on_alley() {
    const auto choices = run()->alley_choices();
    // At most one deal a visit: the flag is cleared only on leaving. If the chosen deal is not on
    // screen, the bot leaves at once.
    if (!choices.empty() && !alley_dealt_ && chance(0.8)) {
        alley_dealt_ = true;
        if (tap("deal:" + choices[static_cast<std::size_t>(below(static_cast<Int>(choices.size())))].id))
            return;
    }
    alley_dealt_ = false;
    tap("leave");
}

void ScreenBot::on_end() {
    const Run& r = *run();
    record_.ante = r.s.ante;
    if (r.s.phase == Phase::Won) {
        // Stays true if the run goes on and is lost later in the endless Nights.
        record_.won = true;
        if (options_.endless_nights > 0 && tap("KEEP GOING (ENDLESS)")) return;
    }
    if (tap("MAIN MENU")) done_ = true;
}

void ScreenBot::on_build() {
    if (chance(0.2)) {
        tap("settings");
        return;
    }
    if (chance(0.05)) drag_page(-200);
    // Also tapped after a drag, so a look at the build takes one move unless it goes on to the
    // settings.
    tap("BACK TO THE GAME");
}

void ScreenBot::on_settings() {
    // Speed and text size are not among these, since the whole session must keep the values in the
    // options.
    static const char* const TOGGLES[] = {"setting:sound", "setting:haptics", "setting:fast",
                                          "setting:retro"};
    if (chance(0.3)) tap(TOGGLES[below(4)]);
    tap("BACK");
}

void ScreenBot::on_aside() {
    // From 150 up to 449 upwards, which moves the page down; without a visible scroll page nothing
    // is dragged or recorded.
    drag_page(-150.0f - static_cast<float>(below(300)));
    tap("BACK");
}

}  // namespace tumbra::sim
