#include "sim/driver.hpp"

#include <exception>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "rules/json_text.hpp"
#include "sim/op_table.hpp"

namespace tumbra::sim {

using nlohmann::json;

namespace {

// Deeper than any command of ours (a saved form inside a command is about eight deep).
constexpr int MAX_COMMAND_DEPTH = 64;

json refusal(std::string error) {
    return {{"ok", false}, {"error", std::move(error)}};
}

bool is_blank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Reads one line, without its break, into line; false when the input has ended. Past
// MAX_COMMAND_BYTES the rest of the line is skipped, not kept, and too_long is set.
bool read_line(std::istream& in, std::string& line, bool& too_long) {
    using traits = std::istream::traits_type;
    line.clear();
    too_long = false;
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    for (auto c = buf->sbumpc(); !traits::eq_int_type(c, traits::eof()); c = buf->sbumpc()) {
        any = true;
        if (c == '\n') return true;
        if (line.size() < MAX_COMMAND_BYTES)
            line.push_back(traits::to_char_type(c));
        else
            too_long = true;
    }
    return any;
}

}  // namespace

std::string Driver::answer_line(std::string_view line) {
    json reply;
    if (!nests_within(line, MAX_COMMAND_DEPTH)) {
        reply = refusal("the command nests too deeply");
    } else {
        const json command = json::parse(line, nullptr, false);
        reply = command.is_discarded() ? refusal("not JSON") : answer(command);
    }
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Driver::keep_copy() {
    copy_taken_ = true;
    before_ = run_.s;
    before_rng_ = run_.rng;
    before_fresh_ = run_.fresh;
    had_run_ = has_run_;
}

void Driver::restore_copy() {
    if (!copy_taken_) return;
    run_.s = before_;
    run_.rng = before_rng_;
    run_.fresh = before_fresh_;
    run_.eval_cache.mark_stale();
    has_run_ = had_run_;
}

json Driver::answer(const json& command) {
    copy_taken_ = false;
    json reply;
    try {
        reply = dispatch(command);
    } catch (const std::exception& e) {
        restore_copy();
        reply = refusal(std::string("the operation failed: ") + e.what());
    } catch (...) {
        restore_copy();
        reply = refusal("the operation failed");
    }
    // The saved form comes back with refusals too, so a caller can see that nothing changed.
    const bool with_state = command.is_object() && command.value("with_state", json(false)) == true;
    if (with_state) reply["state"] = has_run_ ? run_.to_save() : json();
    return reply;
}

json Driver::dispatch(const json& command) {
    if (!command.is_object()) return refusal("a command is a JSON object");
    const auto op_key = command.find("op");
    if (op_key == command.end() || !op_key->is_string()) return refusal("the command has no \"op\" text");
    const std::string& name = op_key->get_ref<const std::string&>();

    static const json no_args = json::array();
    const auto args_key = command.find("args");
    const json& args = args_key == command.end() ? no_args : *args_key;
    if (!args.is_array()) return refusal("\"args\" must be a list");

    bool known = false;
    const Op* op = find_op(name, args.size(), known);
    if (!known) return refusal("unknown op \"" + name + "\"");
    if (!op) return refusal("wrong number of arguments for \"" + name + "\"");
    if (!has_run_ && !makes_run(name)) return refusal("no run yet: start, start_tutorial or load one first");

    // Only an operation that may change the run needs a copy to restore; a query answers as it is.
    if (op->writes) keep_copy();
    Answer answer = op->call(run_, args);
    if (!answer.ok) return refusal(std::move(answer.error));
    // A run exists once it has been started, or loaded from a save that was taken.
    if (name == "start" || name == "start_tutorial" || (name == "load" && answer.result == true))
        has_run_ = true;

    return {{"ok", true}, {"result", std::move(answer.result)}};
}

void Driver::serve(std::istream& in, std::ostream& out) {
    std::string line;
    bool too_long = false;
    while (read_line(in, line, too_long)) {
        if (too_long) {
            out << refusal("the command is longer than " + std::to_string(MAX_COMMAND_BYTES) + " bytes")
                       .dump()
                << '\n'
                << std::flush;
            continue;
        }
        if (is_blank(line)) continue;
        out << answer_line(line) << '\n' << std::flush;
    }
}

}  // namespace tumbra::sim
