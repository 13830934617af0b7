// tumbra-sim: the headless driver, the bot that plays whole runs (on the rules alone or through
// the screens), and the seed catalogue.

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "rules/data.hpp"
#include "session/replay.hpp"
#include "sim/driver.hpp"
#include "sim/gl_frame_watch.hpp"
#include "sim/play_runs.hpp"
#include "sim/recording.hpp"
#include "sim/screen_runs.hpp"
#include "sim/seed_catalogue.hpp"
#include "version/build_info.hpp"

namespace {

using tumbra::Int;

// Goes to stderr, so a summary piped from stdout never mixes with it. The 2 sets a bad command
// line apart from the 1 of a failed run.
int usage() {
    std::cerr
        << "usage: tumbra-sim drive\n"
           "       tumbra-sim play --runs N [--seed S] [--set ID] [--level L] [--table ID] [--json]\n"
           "       tumbra-sim screens --runs N [--seed S] [--set ID] [--level L] [--table ID] [--json]\n"
           "                          [--window WxH] [--text-size 100|115|130] [--speed 1|2|4]\n"
           "                          [--recordings DIR] [--frame-times]\n"
           "       tumbra-sim replay FILE\n"
           "       tumbra-sim catalogue\n"
           "       tumbra-sim record [--seed S] [--set ID] [--level L] [--table ID] [--endless N]\n";
    return 2;
}

// The whole text must be one number: "12x" parses as 12 but stops before the x, so it is refused,
// as are empty text and a value too large for Int. A leading plus sign or space is refused too.
bool read_int(std::string_view text, Int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// Reads a window size written "390x844", in points, at least the smallest phone laid out.
bool read_window(std::string_view text, glm::vec2& out) {
    // Splits at the first x, so "390x844x2" leaves "844x2" for the height, which read_int refuses.
    const auto x = text.find('x');
    Int w = 0, h = 0;
    if (x == std::string_view::npos || !read_int(text.substr(0, x), w) || !read_int(text.substr(x + 1), h))
        return false;
    // The bounds are inclusive: 240x320 and 4096x4096 both pass. Checking before the casts also
    // keeps the numbers small enough for a float to hold exactly.
    if (w < 240 || h < 320 || w > 4096 || h > 4096) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// The options only a run through the screens takes.
struct ScreenFlags {
    glm::vec2 window{390, 844};
    std::string recordings;
    int text_size = 100, speed = 1;
    bool frame_times = false;
};

// Reads the play options; false for an unknown option or a value out of range. `screen` takes
// the options of a run through the screens.
bool read_play_options(int argc, char** argv, tumbra::sim::PlayOptions& options, bool& json,
                       ScreenFlags* screen = nullptr) {
    // Starts at 2, past the program's name and the command word.
    for (int i = 2; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Flags that take no value are handled ahead of the check for a following word, so they
        // may stand last on the line.
        if (flag == "--json") {
            json = true;
            continue;
        }
        // Without screen this flag falls through to the code below and is refused there, either
        // for want of a value or as an unknown option.
        if (flag == "--frame-times" && screen) {
            screen->frame_times = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        // The next word is the value whatever it looks like: "--seed --json" hands "--json" to
        // read_int, which refuses it.
        const std::string_view value = argv[++i];
        Int number = 0;
        if (flag == "--runs") {
            // Zero runs are allowed and give an empty summary.
            if (!read_int(value, number) || number < 0) return false;
            options.runs = number;
        } else if (flag == "--seed") {
            if (!read_int(value, number) || number < 0) return false;
            options.seed = number;
        } else if (flag == "--level") {
            if (!read_int(value, number) || number < 1 || number > 6) return false;
            // The range check above makes this narrowing lossless.
            options.level = static_cast<int>(number);
        } else if (flag == "--endless") {
            if (!read_int(value, number) || number < 0) return false;
            options.endless_nights = number;
        } else if (flag == "--set") {
            // Looking the ID up here turns a misspelt one into the usage text before any run
            // starts.
            if (!tumbra::Data::set(value)) return false;
            options.set = value;
        } else if (flag == "--table") {
            if (!tumbra::Data::table(value)) return false;
            options.table = value;
        } else if (flag == "--window" && screen) {
            if (!read_window(value, screen->window)) return false;
        } else if (flag == "--text-size" && screen) {
            if (!read_int(value, number) || (number != 100 && number != 115 && number != 130)) return false;
            screen->text_size = static_cast<int>(number);
        } else if (flag == "--recordings" && screen) {
            screen->recordings = value;
        } else if (flag == "--speed" && screen) {
            if (!read_int(value, number) || (number != 1 && number != 2 && number != 4)) return false;
            screen->speed = static_cast<int>(number);
        } else {
            return false;
        }
    }
    return true;
}

// Plays a run's recording (run.rec) again and prints where it ends; 1 where it was refused or
// the run went another way than recorded.
int replay_file(const char* path) {
    // Binary mode hands over the bytes as they are on disk, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "tumbra-sim replay: cannot read " << path << "\n";
        return 1;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const session::Replay r = session::replay(text, tumbra::build_version());
    // Printed before the error is looked at, so a replay that failed still shows how many actions
    // it made and where it ended.
    std::cout << r.actions << " actions replayed: " << r.end_state << "\n";
    if (r.error.empty()) return 0;
    std::cerr << "tumbra-sim replay: " << path << ": " << r.error << "\n";
    return 1;
}

}  // namespace

// Picks the command by the first word. The exit code is 0 for success, 1 when the work itself
// failed and 2 when the command line was not understood; a command that matches nothing below ends
// in the usage text.
int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string_view command = argv[1];
    if (command == "drive") {
        // Has to come before the first read or write on the streams, as the effect of a later call
        // is left to the implementation. From here on C stdio must not be mixed with std::cin and
        // std::cout.
        std::ios::sync_with_stdio(false);
        tumbra::sim::Driver driver;
        driver.serve(std::cin, std::cout);
        return 0;
    }
    if (command == "play") {
        tumbra::sim::PlayOptions options;
        bool json = false;
        if (!read_play_options(argc, argv, options, json)) return usage();
        const tumbra::sim::Summary summary = tumbra::sim::play_runs(options);
        if (json)
            tumbra::sim::print_summary_json(summary, std::cout);
        else
            tumbra::sim::print_summary(summary, std::cout);
        // Only stuck runs fail the command; runs cut short by the action budget are reported but
        // still exit with 0.
        return summary.stuck == 0 ? 0 : 1;
    }
    if (command == "screens") {
        tumbra::sim::PlayOptions o;
        bool json = false;
        ScreenFlags flags;
        // Passing the flags is what turns on the options of a run through the screens.
        if (!read_play_options(argc, argv, o, json, &flags)) return usage();
        // Every frame drawn by the real renderer on a hidden window, timed per kind of action.
        std::unique_ptr<tumbra::sim::GlFrameWatch> watch;
        // The && opens the window only when frame times were asked for. Otherwise watch stays
        // null, and watch.get() below passes that null on.
        if (flags.frame_times && !(watch = tumbra::sim::GlFrameWatch::open(flags.window))) {
            std::cerr << "tumbra-sim screens: no window with OpenGL ES 3.0 for --frame-times\n";
            return 1;
        }
        tumbra::sim::ScreenOptions options{.runs = o.runs,
                                           .seed = o.seed,
                                           .set = o.set,
                                           .level = o.level,
                                           .table = o.table,
                                           .window = flags.window,
                                           .text_size = flags.text_size,
                                           .recordings = flags.recordings,
                                           .speed = flags.speed};
        const auto summary = tumbra::sim::play_screen_runs(options, watch.get());
        if (json)
            tumbra::sim::print_screen_summary_json(summary, std::cout);
        else
            tumbra::sim::print_screen_summary(summary, std::cout);
        // Either a failure or a layout entry is enough for exit code 1.
        return summary.failures.empty() && summary.layout.empty() ? 0 : 1;
    }
    if (command == "record") {
        tumbra::sim::PlayOptions options;
        bool json = false;
        if (!read_play_options(argc, argv, options, json)) return usage();
        tumbra::sim::record_run(options, std::cout);
        return 0;
    }
    // These two commands take an exact number of words; with more or fewer they fall through to
    // the usage text.
    if (command == "replay" && argc == 3) return replay_file(argv[2]);
    if (command == "catalogue" && argc == 2) {
        tumbra::sim::write_seed_catalogue(std::cout);
        return 0;
    }
    return usage();
}
