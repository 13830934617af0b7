/*
 * Writes a run's recording as text and reads it back. While a run is played, begin and add grow
 * the body line by line, and text puts the header in front and closes with a checkpoint.
 * read_recording checks the form and the counts of such a file, and resume uses it to carry on
 * where a file left off. The hashes are compared only where a run's state is at hand: in resume
 * here, and in the replay.
 */
#include "session/recording.hpp"

#include <cstdio>
#include <sstream>
#include <utility>

#include "version/build_info.hpp"

namespace session {
namespace {

nlohmann::json header_json(const RecordingHeader& h) {
    nlohmann::json j = {{"recording", Recording::FORMAT},
                        {"version", h.version},
                        {"set", h.set},
                        {"level", h.level},
                        {"seed", h.seed},
                        {"table", h.table},
                        {"locked", h.locked},
                        {"seeded", h.seeded}};
    // The id and the saved form are written only when present, and header_from treats both as
    // optional.
    if (!h.run_id.empty()) j["id"] = h.run_id;
    if (h.from_save) j["from_save"] = *h.from_save;
    return j;
}

std::string check_line(std::string_view save_text, std::int64_t actions) {
    return nlohmann::json{{"check", state_hash(save_text)}, {"actions", actions}}.dump();
}

std::optional<RecordingHeader> header_from(const nlohmann::json& j) {
    if (!j.is_object() || j.value("recording", 0) != Recording::FORMAT) return std::nullopt;
    try {
        RecordingHeader h;
        // at throws when a key is missing and get when its type is wrong; the catch below turns
        // either into a refusal.
        h.version = j.at("version").get<std::string>();
        h.set = j.at("set").get<std::string>();
        h.level = j.at("level").get<int>();
        h.seed = j.at("seed").get<std::int64_t>();
        h.table = j.at("table").get<std::string>();
        h.locked = j.at("locked").get<std::vector<std::string>>();
        h.seeded = j.at("seeded").get<bool>();
        h.run_id = j.value("id", std::string());
        if (j.contains("from_save")) h.from_save = j["from_save"];
        return h;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// "0.1.0" of "0.1.0+6c8fd1b": builds of one release play alike.
std::string_view release(std::string_view version) {
    // Without a '+' find gives npos, and substr then keeps the whole version.
    return version.substr(0, version.find('+'));
}

}  // namespace

std::string state_hash(std::string_view save_text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : save_text) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits of the hash.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // Sixteen hex digits, padded with zeros, and the closing null.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

void Recording::begin(RecordingHeader header, std::string_view save_text) {
    header_ = std::move(header);
    body_.clear();
    actions_ = 0;
    active_ = true;
    // A checkpoint at 0 actions ties the start state to the file, and lets text close a recording
    // without actions.
    body_ += check_line(save_text, 0) + "\n";
}

void Recording::add(const nlohmann::json& action, const std::function<std::string()>& save_text) {
    if (!active_) return;
    if (actions_ >= MAX_ACTIONS) return stop();
    body_ += action.dump() + "\n";
    ++actions_;
    // The save text must already include this action, since a replay compares the state after
    // performing it.
    if (actions_ % CHECK_EVERY == 0) body_ += check_line(save_text(), actions_) + "\n";
}

std::string Recording::text(std::string_view save_text) const {
    std::string out = header_json(header_).dump() + "\n";
    out += body_;
    // Every file ends with the state it was written in, unless the last line already says it.
    if (actions_ % CHECK_EVERY != 0) out += check_line(save_text, actions_) + "\n";
    return out;
}

bool Recording::resume(std::string_view file_text, std::string_view save_text) {
    ReadRecording read = read_recording(file_text, tumbra::build_version());
    // Everything is checked before a member is changed, so a refused file leaves this recording as
    // it was.
    if (!read.header || read.lines.empty() || read.lines.back().check != state_hash(save_text)) return false;
    header_ = *read.header;
    body_.clear();
    actions_ = 0;
    for (const auto& line : read.lines) {
        if (!line.action.is_null()) {
            body_ += line.action.dump() + "\n";
            // A file written after 10 actions has checkpoints at 0, 8 and 10. The last is dropped,
            // so the body is the same as if the run had never been interrupted.
            ++actions_;
        } else if (line.actions % CHECK_EVERY == 0) {
            // The closing checkpoint of each write is kept only where it falls due.
            body_ += nlohmann::json{{"check", line.check}, {"actions", line.actions}}.dump() + "\n";
        }
    }
    // A recording already at the limit is taken back but gets no further actions.
    active_ = actions_ < MAX_ACTIONS;
    return true;
}

ReadRecording read_recording(std::string_view text, std::string_view version) {
    ReadRecording out;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    // Clears what was read so far, so a refused file never hands over half its lines.
    auto refuse = [&](const std::string& why) {
        out.header.reset();
        out.lines.clear();
        out.error = why;
        return out;
    };
    std::int64_t actions = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        // With exceptions turned off, a bad line comes back as a discarded value.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            return refuse("damaged recording: line " + std::to_string(number) + " is not a JSON object");
        if (!out.header) {
            out.header = header_from(j);
            if (!out.header) return refuse("not a recording of a run: its first line is no recording header");
            if (!version.empty() && release(out.header->version) != release(version))
                return refuse("recorded by version " + out.header->version + ", this is version " +
                              std::string(version) + ": replay it with the build that made it");
            continue;
        }
        RecordingLine entry;
        // The "check" key alone marks a checkpoint, so no action may have a field of that name.
        // Its count must equal the actions read so far, which shows up lines lost or doubled in
        // between.
        if (j.contains("check")) {
            if (!j["check"].is_string() || !j.contains("actions") || !j["actions"].is_number_integer() ||
                j["actions"].get<std::int64_t>() != actions)
                return refuse("damaged recording: the checkpoint on line " + std::to_string(number) +
                              " does not count the actions before it");
            entry.check = j["check"].get<std::string>();
            entry.actions = actions;
        } else {
            entry.action = j;
            // Actions are numbered from 1, while a checkpoint takes the number of the action
            // before it.
            entry.actions = ++actions;
        }
        out.lines.push_back(std::move(entry));
    }
    if (!out.header) return refuse("empty recording");
    if (out.lines.empty() || !out.lines.back().action.is_null())
        return refuse("truncated recording: it does not end with a checkpoint (cut short after line " +
                      std::to_string(number) + ")");
    return out;
}

}  // namespace session
