#pragma once
// The player's actions: every change to the run or the profile is one of these, handed to the
// session. Each names itself and its fields, so a run's actions can be written to its recording
// and read back.
//   session.act(session::Hold{2});
//   session.act(session::Buy{0});
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace session {

// --- the run's actions (recorded)
struct Start {
    static constexpr std::string_view NAME = "start";
    std::string set = "standard";
    int level = 1;
    std::int64_t seed = -1;  // -1: a seed from the machine's entropy
    std::string table = "standard";
    bool seeded = false;  // dealt again from a seed code
};
struct StartTutorial {
    static constexpr std::string_view NAME = "start_tutorial";
};
struct Hold {
    static constexpr std::string_view NAME = "hold";
    int die = 0;
};
struct Reroll {
    static constexpr std::string_view NAME = "reroll";
};
struct Score {
    static constexpr std::string_view NAME = "score";
    std::string box;
};
struct UseTrick {
    static constexpr std::string_view NAME = "use_trick";
    std::int64_t trick = 0, die = -1, other = -1;  // the dice it works on, -1 for none
};
struct UseBoxTrick {
    static constexpr std::string_view NAME = "use_box_trick";
    std::int64_t trick = 0;
    std::string box;
};
struct PlayPoint {
    static constexpr std::string_view NAME = "play";
};
struct PlaceRail {
    static constexpr std::string_view NAME = "place_rail";
    std::string pick;
    std::int64_t stake = 0;
};
struct Collect {
    static constexpr std::string_view NAME = "collect";
};
struct SkipShop {
    static constexpr std::string_view NAME = "skip_shop";
};
struct Buy {
    static constexpr std::string_view NAME = "buy";
    std::int64_t item = 0;
};
struct SellCharm {
    static constexpr std::string_view NAME = "sell";
    std::int64_t slot = 0;
};
struct MoveCharmLeft {
    static constexpr std::string_view NAME = "move_left";
    std::int64_t slot = 0;
};
struct SellTrick {
    static constexpr std::string_view NAME = "sell_trick";
    std::int64_t trick = 0;
};
struct Restock {
    static constexpr std::string_view NAME = "restock";
};
struct NextPoint {
    static constexpr std::string_view NAME = "next_blind";
};
struct ChooseTicket {
    static constexpr std::string_view NAME = "choose_ticket";
    std::int64_t ticket = -1;  // -1: none, the pack is torn away
};
struct ApplyFace {
    static constexpr std::string_view NAME = "apply_face";
    std::int64_t die = 0, face = 0;
};
struct DropFace {
    static constexpr std::string_view NAME = "drop_pending";
};
struct AlleyChoose {
    static constexpr std::string_view NAME = "alley_choose";
    std::string deal;
};
struct LeaveAlley {
    static constexpr std::string_view NAME = "leave_alley";
};
struct GoEndless {
    static constexpr std::string_view NAME = "go_endless";
};
struct TutorialStep {
    static constexpr std::string_view NAME = "tutorial_step";
};

// --- the profile's actions (not part of a run's recording)
struct ToggleSetting {
    static constexpr std::string_view NAME = "toggle_setting";
    std::string key;
};
// A setting with steps (game speed, text size, a volume) set to the step nearest `value`.
struct SetSetting {
    static constexpr std::string_view NAME = "set_setting";
    std::string key;
    int value = 0;
};
struct EndTutorial {
    static constexpr std::string_view NAME = "end_tutorial";
    bool finished = false;
};
// The saved run is put back in play (from the title menu).
struct Resume {
    static constexpr std::string_view NAME = "resume";
};
// The run is left: a lost one is gone from disk, a won one stays on disk as won.
struct LeaveRun {
    static constexpr std::string_view NAME = "leave_run";
    bool forget = false;
};

using Action = std::variant<Start, StartTutorial, Hold, Reroll, Score, UseTrick, UseBoxTrick, PlayPoint,
                            PlaceRail, Collect, SkipShop, Buy, SellCharm, MoveCharmLeft, SellTrick, Restock,
                            NextPoint, ChooseTicket, ApplyFace, DropFace, AlleyChoose, LeaveAlley, GoEndless,
                            TutorialStep, ToggleSetting, SetSetting, EndTutorial, Resume, LeaveRun>;

// "hold", "buy", ...
std::string_view name(const Action& a);
// Whether the action belongs to a run's recording (the profile's own actions do not).
bool recorded(const Action& a);
// {"a": "hold", "die": 2}; read back by action_from, which answers none for anything else.
nlohmann::json to_json(const Action& a);
std::optional<Action> action_from(const nlohmann::json& j);

}  // namespace session
