#pragma once
// Turns a JSON argument list into a call of one of Run's operations, and its return value
// into JSON. Each operation of the driver is one line: the operation, and the JSON values
// of its trailing default arguments.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/json_fields.hpp"
#include "rules/run.hpp"
#include "rules/saved_records.hpp"
#include "sim/json_results.hpp"

namespace tumbra::sim {

// What one command answers: a result, or the reason it was refused as malformed.
struct Answer {
    bool ok = true;
    json result;
    std::string error;

    static Answer done(json result) { return {true, std::move(result), {}}; }
    static Answer fail(std::string error) { return {false, nullptr, std::move(error)}; }
};

using Handler = std::function<Answer(Run& run, const json& args)>;

// An operation of the driver: its handler, how many arguments it takes, and whether it
// may change the run (a query can't, so the driver keeps no copy to restore for it).
struct Op {
    Handler call;
    std::size_t min_args = 0;
    std::size_t max_args = 0;
    bool writes = true;
};

bool decode(const json& j, Run::Rolled& out);  // "all" or "unheld"
bool decode(const json& j, json& out);         // any value, as it is

// A JSON object argument, such as the keys that patch merges into the saved form.
struct JsonObject {
    json value;
};
bool decode(const json& j, JsonObject& out);

// Arguments are read with the saved form's strict readers: integers saturate, reals are
// truncated where an integer is wanted, texts must be valid UTF-8.
template <class T>
bool decode(const json& j, T& out) {
    using tumbra::load;
    return load(j, out);
}

// What an argument is held in while the call is made.
template <class A>
struct Held {
    using type = std::remove_cvref_t<A>;
};
template <>
struct Held<std::string_view> {
    using type = std::string;
};
template <class T>
struct Held<std::span<const T>> {
    using type = std::vector<T>;
};

template <class Fn>
json result_of(Fn&& fn) {
    if constexpr (std::is_void_v<std::invoke_result_t<Fn>>) {
        fn();
        return nullptr;
    } else {
        return encode(fn());
    }
}

// Reads the arguments (given ones, then defaults for the rest) and makes the call.
template <class... A, class Call>
Answer with_args(const json& args, const json& defaults, Call&& call) {
    constexpr std::size_t count = sizeof...(A);
    const std::size_t first_default = count - std::min(count, defaults.size());
    std::tuple<typename Held<A>::type...> values;
    std::string error;
    const bool read = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return ([&] {
            const json* source = I < args.size()      ? &args[I]
                                 : I >= first_default ? &defaults[I - first_default]
                                                      : nullptr;
            if (source && decode(*source, std::get<I>(values))) return true;
            error = source ? "argument " + std::to_string(I + 1) + " has the wrong form"
                           : "argument " + std::to_string(I + 1) + " is missing";
            return false;
        }() && ...);
    }
    (std::index_sequence_for<A...>{});
    if (!read) return Answer::fail(error);
    return Answer::done(
        std::apply([&](auto&... held) { return result_of([&] { return call(held...); }); }, values));
}

// An operation taking arguments A...; invoke(run, held...) makes the call.
template <class... A, class Invoke>
Op make_op(json defaults, bool writes, Invoke invoke) {
    const std::size_t count = sizeof...(A);
    const std::size_t min_args = count - std::min(count, defaults.size());
    Handler handler = [invoke, defaults](Run& run, const json& args) {
        return with_args<A...>(args, defaults, [&](auto&... held) { return invoke(run, held...); });
    };
    return {std::move(handler), min_args, count, writes};
}

// A member operation or query of Run.
template <class R, class... A>
Op call(R (Run::*fn)(A...), json defaults = json::array()) {
    return make_op<A...>(std::move(defaults), true,
                         [fn](Run& run, auto&... held) { return (run.*fn)(held...); });
}

template <class R, class... A>
Op call(R (Run::*fn)(A...) const, json defaults = json::array()) {
    return make_op<A...>(std::move(defaults), false,
                         [fn](Run& run, auto&... held) { return (run.*fn)(held...); });
}

// A static member of Run.
template <class R, class... A>
Op call(R (*fn)(A...), json defaults = json::array()) {
    return make_op<A...>(std::move(defaults), false, [fn](Run&, auto&... held) { return fn(held...); });
}

// A helper of the driver's own that takes the run first.
template <class R, class... A>
Op with_run(R (*fn)(Run&, A...), json defaults = json::array()) {
    return make_op<A...>(std::move(defaults), true,
                         [fn](Run& run, auto&... held) { return fn(run, held...); });
}

// A query of the driver's own.
template <class R, class... A>
Op with_run(R (*fn)(const Run&, A...), json defaults = json::array()) {
    return make_op<A...>(std::move(defaults), false,
                         [fn](Run& run, auto&... held) { return fn(run, held...); });
}

}  // namespace tumbra::sim
