/*
 * Plays a row of consecutive seeds with one bot in one headless game and folds each run's record
 * into a summary, which is then written as text or as JSON. play_screen_runs launches the game,
 * lets prepare_profile open what the options need, and then plays; the profile and storage carry
 * over from run to run. Failures are kept one by one, layout faults once for each cause, and both
 * are printed with a command that plays up to them again.
 */
#include "sim/screen_runs.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "meta/meta.hpp"
#include "rules/data/feats.hpp"
#include "session/session.hpp"

namespace tumbra::sim {
namespace {

// Gives 0 when no time was measured, so neither report divides by zero.
double per_second(const ScreenSummary& s) {
    return s.seconds > 0 ? static_cast<double>(s.actions) / s.seconds : 0.0;
}

// The command starts at the first seed, not at the failing one, because earlier runs leave their
// mark on the shared profile. With seed 100 and a failure at 107 it asks for --runs 8 --seed 100,
// and the failing run comes last.
std::string reproduce(const ScreenSummary& s, const ScreenFailure& f) {
    const ScreenOptions& o = s.options;
    return "tumbra-sim screens --runs " + std::to_string(f.seed - o.seed + 1) + " --seed " +
           std::to_string(o.seed) + " --set " + o.set + " --level " + std::to_string(o.level) + " --table " +
           o.table;
}

// Two layout faults of one screen and one control, whatever the numbers.
bool same_cause(const std::string& a, const std::string& b) {
    // Cuts each text before its first " '", so the kind of fault, the screen and the control's
    // name count, while the control's text and position do not. Without that mark find gives npos
    // and the whole texts are compared.
    return a.substr(0, a.find(" '")) == b.substr(0, b.find(" '"));
}

void print_failures(const ScreenSummary& s, const char* title, const std::vector<ScreenFailure>& list,
                    std::ostream& out) {
    out << title << ": " << list.size() << "\n";
    for (const auto& f : list) {
        out << "  seed " << f.seed << ": " << f.what << "\n    reproduce: " << reproduce(s, f)
            << "\n    actions (" << f.actions.size() << "):";
        for (const auto& a : f.actions) out << " " << a << ";";
        out << "\n";
    }
}

// Starts as an explicit array, so an empty list is written as [] and not as null.
nlohmann::json failures_json(const ScreenSummary& s, const std::vector<ScreenFailure>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& f : list)
        out.push_back(
            {{"seed", f.seed}, {"what", f.what}, {"reproduce", reproduce(s, f)}, {"actions", f.actions}});
    return out;
}

std::string last_recording(HeadlessGame& game) {
    const auto it = game.storage.files.find(session::Session::LAST_RECORDING_FILE);
    return it == game.storage.files.end() ? "" : it->second;
}

// Set, table, level and seed make up the name, so playing the same options again overwrites the
// file. The directory must exist already, since ofstream does not create it.
void keep_recording(HeadlessGame& game, const ScreenOptions& o, Int seed) {
    const std::string path = o.recordings + "/" + o.set + "_" + o.table + "_level" + std::to_string(o.level) +
                             "_seed" + std::to_string(seed) + ".rec";
    std::ofstream(path, std::ios::binary) << last_recording(game);
}

}  // namespace

// Changes the live profile through a reference, then saves it and starts the program again.
// Records are only raised: with maxLevel 3 and level 1 asked for, it stays 3.
void prepare_profile(HeadlessGame& game, const ScreenOptions& o) {
    Meta& meta = game.meta();
    Profile& p = meta.profile();
    p.settings["music"] = false;
    p.values["text_size"] = o.text_size;
    p.values["speed"] = o.speed;
    p.maxLevel = std::max(p.maxLevel, o.level);
    for (const std::string& key : {"set:" + o.set, "table:" + o.table})
        if (!meta.unlocked(key))
            if (const auto* feat = Meta::feat_for(key)) p.comps.insert(std::string(feat->id));
    // The later sets open by the player's record: a Night 4 reached, wins at Bronze and Silver.
    if (!meta.set_ok(o.set)) {
        p.bestAnte = std::max<std::int64_t>(p.bestAnte, 4);
        p.wins = std::max<std::int64_t>(p.wins, 1);
        p.winsAt.insert("2");
        p.winsAt.insert("3");
    }
    // The edits so far are in memory only, so the save has to come before the launch.
    meta.save();
    game.launch();
}

ScreenSummary play_screen_runs(const ScreenOptions& options, FrameWatch* watch) {
    ScreenSummary summary;
    summary.options = options;
    const auto began = std::chrono::steady_clock::now();
    HeadlessGame game(options.window);
    // Set before the first launch, so that the frames of starting up can reach the watch too. The
    // game holds the bare pointer, so the watch must live until this function returns.
    if (watch) game.on_frame = [watch](ui::Ui& ui) { watch->frame(ui); };
    game.launch();
    prepare_profile(game, options);
    ScreenBot bot(game, options, watch);
    for (Int i = 0; i < options.runs; ++i) {
        // The last recording stays in storage from run to run. Without this copy to compare with,
        // a run that wrote none would have its predecessor's recording filed under its own seed.
        const std::string before = last_recording(game);
        const ScreenRunRecord r = bot.play(options.seed + i);
        if (!options.recordings.empty() && last_recording(game) != before)
            keep_recording(game, options, options.seed + i);
        // A run that failed is counted in the totals like the others; its failure is dealt with at
        // the end of the loop.
        ++summary.runs;
        summary.wins += r.won ? 1 : 0;
        summary.cut += r.cut ? 1 : 0;
        summary.tutorials += r.tutorial ? 1 : 0;
        ++summary.nights[r.ante];
        summary.restarts += r.restarts;
        summary.damaged += r.damaged;
        summary.actions += r.actions;
        summary.points += r.points;
        summary.clock += r.clock;
        // Checked against the faults of all the runs so far, so a fault keeps the seed and actions
        // of the run that first met it.
        for (const auto& w : r.layout)
            if (std::none_of(summary.layout.begin(), summary.layout.end(),
                             [&](const ScreenFailure& seen) { return same_cause(seen.what, w.what); }))
                summary.layout.push_back(w);
        if (r.failure) {
            summary.failures.push_back(*r.failure);
            game.launch();  // the next run starts from a sound program
        }
    }
    // Read once after the loop, because the same bot has played every run.
    summary.visits = bot.visits();
    if (watch) summary.frames = watch->worst();
    // The time covers the launches and the preparing of the profile as well as the play, so the
    // rate of actions does too.
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return summary;
}

void print_screen_summary(const ScreenSummary& s, std::ostream& out) {
    const ScreenOptions& o = s.options;
    // Shared by the formatted lines, each written out before the next one fills it; snprintf cuts
    // a longer line short.
    char line[200];
    out << "tumbra-sim screens: " << s.runs << " runs, set " << o.set << ", level " << o.level << ", table "
        << o.table << ", seed " << o.seed << "\n";
    std::snprintf(line, sizeof line, "actions: %lld in %.1f s, %.0f per second\n",
                  static_cast<long long>(s.actions), s.seconds, per_second(s));
    out << line;
    out << "wins: " << s.wins << " of " << s.runs << ", tutorials: " << s.tutorials
        << ", cut short by the action budget: " << s.cut << "\n";
    // The last figure is clock seconds divided by Points: 90 s over 60 Points gives 1.50, and no
    // Points gives 0.
    std::snprintf(line, sizeof line, "game speed %d×: %lld Points in %.1f s of the clock, %.2f s a Point\n",
                  o.speed, static_cast<long long>(s.points), s.clock,
                  s.points > 0 ? s.clock / static_cast<double>(s.points) : 0.0);
    out << line;
    out << "restarts: " << s.restarts << " (" << s.damaged << " from a damaged file)\n";
    out << "Night reached:\n";
    for (const auto& [night, runs] : s.nights) out << "  Night " << night << ": " << runs << "\n";
    out << "screens visited:\n";
    for (const auto& [screen, count] : s.visits) out << "  " << screen << ": " << count << "\n";
    if (!s.frames.empty()) {
        out << "longest main-thread frame per action, drawn with GL (thread CPU):\n";
        for (const auto& [kind, w] : s.frames) {
            std::snprintf(line, sizeof line, "  %-22s %6.1f ms over %lld\n", kind.c_str(), w.ms,
                          static_cast<long long>(w.actions));
            out << line;
        }
    }
    print_failures(s, "failures", s.failures, out);
    print_failures(s, "layout faults", s.layout, out);
}

void print_screen_summary_json(const ScreenSummary& s, std::ostream& out) {
    const ScreenOptions& o = s.options;
    nlohmann::json nights = nlohmann::json::object();
    // JSON keys are text, so the Nights are sorted as text here, with "10" before "2", unlike in
    // the printed summary.
    for (const auto& [night, runs] : s.nights) nights[std::to_string(night)] = runs;
    nlohmann::json frames = nlohmann::json::object();
    for (const auto& [kind, w] : s.frames) frames[kind] = {{"longestMs", w.ms}, {"actions", w.actions}};
    nlohmann::json j = {
        {"runs", s.runs},
        {"seed", o.seed},
        {"set", o.set},
        {"level", o.level},
        {"table", o.table},
        {"wins", s.wins},
        {"cut", s.cut},
        {"tutorials", s.tutorials},
        {"nights", nights},
        {"screens", s.visits},
        {"restarts", s.restarts},
        {"damagedRestarts", s.damaged},
        {"actions", s.actions},
        {"seconds", s.seconds},
        {"actionsPerSecond", per_second(s)},
        {"speed", o.speed},
        {"points", s.points},
        {"clockSeconds", s.clock},
        {"failures", failures_json(s, s.failures)},
        {"layoutFaults", failures_json(s, s.layout)},
    };
    // Without watched frames the key is left out altogether, not written as an empty object.
    if (!s.frames.empty()) j["longestFrames"] = frames;
    out << j.dump(2) << "\n";
}

}  // namespace tumbra::sim
