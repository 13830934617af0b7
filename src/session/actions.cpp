/*
 * Turns actions into JSON objects and back. Writing visits the variant, stores the fields of the
 * action it holds and adds its name under "a"; reading takes that name and tries the variant's
 * types in turn until one matches. Both ways ask at compile time whether a type has field
 * converters, so actions without fields need no entry here.
 */
#include "session/actions.hpp"

#include <utility>

namespace session {

// The member names listed are also the JSON keys, so renaming one makes older recordings
// unreadable. Reading throws when a listed field is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Start, set, level, seed, table, seeded)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Hold, die)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Score, box)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UseTrick, trick, die, other)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(UseBoxTrick, trick, box)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PlaceRail, pick, stake)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Buy, item)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SellCharm, slot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MoveCharmLeft, slot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SellTrick, trick)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChooseTicket, ticket)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ApplyFace, die, face)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AlleyChoose, deal)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ToggleSetting, key)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SetSetting, key, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EndTutorial, finished)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeaveRun, forget)

namespace {

template <class T>
concept HasFields = requires(nlohmann::json& j, const T& t) {
    to_json(j, t);
};

template <class T>
nlohmann::json fields(const T& t) {
    if constexpr (HasFields<T>) {
        nlohmann::json j;
        to_json(j, t);
        return j;
    } else {
        return nlohmann::json::object();
    }
}

// Walks the variant by index: each step compares one NAME and passes on to the next. Past the last
// type the name is unknown and the answer is none.
template <std::size_t I = 0>
std::optional<Action> read_as(std::string_view wanted, const nlohmann::json& j) {
    if constexpr (I == std::variant_size_v<Action>) {
        return std::nullopt;
    } else {
        using T = std::variant_alternative_t<I, Action>;
        if (T::NAME != wanted) return read_as<I + 1>(wanted, j);
        T t{};
        if constexpr (HasFields<T>) from_json(j, t);
        return Action{std::move(t)};
    }
}

}  // namespace

std::string_view name(const Action& a) {
    return std::visit([](const auto& t) { return std::decay_t<decltype(t)>::NAME; }, a);
}

// Names the exceptions, so a new kind of action counts as recorded unless it is added here.
bool recorded(const Action& a) {
    return !std::holds_alternative<ToggleSetting>(a) && !std::holds_alternative<SetSetting>(a) &&
           !std::holds_alternative<EndTutorial>(a) && !std::holds_alternative<Resume>(a) &&
           !std::holds_alternative<LeaveRun>(a);
}

nlohmann::json to_json(const Action& a) {
    nlohmann::json j = std::visit([](const auto& t) { return fields(t); }, a);
    j["a"] = name(a);
    return j;
}

std::optional<Action> action_from(const nlohmann::json& j) {
    // The key is checked first because indexing a const object needs it to be present.
    if (!j.is_object() || !j.contains("a") || !j["a"].is_string()) return std::nullopt;
    try {
        return read_as(j["a"].get<std::string>(), j);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a field missing or of the wrong form
    }
}

}  // namespace session
