/*
 * Turns a bot run into replayable text and checks such text against a fresh driver. Recording
 * writes the start command, then streams the bot's commands as it plays, then the saved text.
 * Replay feeds each line to one Driver in order and stops at the first final line, comparing saved
 * forms as plain text, so even a changed key order counts as a difference.
 */
#include "sim/recording.hpp"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "sim/driver.hpp"

namespace tumbra::sim {
namespace {

using nlohmann::json;

// Matched as raw text before any parsing, so the writer and the reader must share these exact
// characters.
constexpr std::string_view FINAL_OPENING = "{\"final\":";

std::string line_of(const json& command) {
    return command.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

void record_run(const PlayOptions& options, std::ostream& out) {
    Run run;
    out << line_of({{"op", "start"},
                    {"args", {options.set, options.level, options.seed, json::array(), options.table}}})
        << '\n';
    run.start(options.set, options.level, options.seed, {}, options.table);
    Bot bot(static_cast<std::uint64_t>(options.seed), options.endless_nights);
    bot.record_to([&](const json& command) { out << line_of(command) << '\n'; });
    bot.play(run);
    // The saved text itself, so that the fill counts keep their order.
    out << FINAL_OPENING << run.save_text() << "}\n";
}

bool replay(std::istream& in, std::string& error) {
    Driver driver;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.starts_with(FINAL_OPENING)) {
            // Drops the opening and the one closing brace; getline has already removed the
            // newline.
            const std::string expected =
                line.substr(FINAL_OPENING.size(), line.size() - FINAL_OPENING.size() - 1);
            if (driver.run().save_text() == expected) return true;
            error = "the run ends in another saved form than the recorded one";
            return false;
        }
        // With exceptions off, an answer that is not JSON comes back discarded and counts as a
        // refusal.
        const json answer = json::parse(driver.answer_line(line), nullptr, false);
        if (answer.is_discarded() || answer.value("ok", false) != true) {
            error = "line " + std::to_string(number) + " was refused: " + line;
            return false;
        }
    }
    error = "the recording has no final saved form";
    return false;
}

}  // namespace tumbra::sim
