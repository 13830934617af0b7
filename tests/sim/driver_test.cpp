// The driver as a black box: commands in, answers out, and a run that no malformed
// command can change.

#include "sim/driver.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "rules/saved_records.hpp"

namespace tumbra::sim {
namespace {

using nlohmann::json;

// Sends one-line JSON commands to a Driver and checks both the answers and the run they leave
// behind. Commands go in through ask, which hands back the parsed answer, or through result_of,
// which also expects success and unwraps the result. Runs are compared by their saved form, so a
// change to anything saved shows up. A command needs a started or loaded run first, and many need
// play after that. The closing tests go through served instead, where a whole input stream meets a
// fresh driver and the output is split back into answers.
json ask(Driver& driver, const std::string& line) {
    return json::parse(driver.answer_line(line));
}

// Here "ok" means only that the command was well formed: a move the rules refuse still passes and
// comes back as a false or null result, which the caller must check. EXPECT is used because
// gtest's ASSERT macros cannot stand in a function that returns a value.
json result_of(Driver& driver, const std::string& line) {
    const json answer = ask(driver, line);
    EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
    return answer["result"];
}

// The arguments are set, level and seed, in that order, so started(9) sends ["standard",1,9]. The
// run is still in its opening phase: tests that need dice on the table send play themselves.
Driver started(int seed = 7) {
    Driver driver;
    result_of(driver, R"({"op":"start","args":["standard",1,)" + std::to_string(seed) + "]}");
    return driver;
}

TEST(Driver, StartTakesItsTrailingDefaults) {
    Driver driver;
    // Arguments go by position: set, level, seed. The two left out are the locked list and the
    // table, and the table falls back to "standard".
    result_of(driver, R"({"op":"start","args":["golden",2,11]})");
    const json state = driver.run().to_save();
    EXPECT_EQ(state["S"]["set"], "golden");
    EXPECT_EQ(state["S"]["level"], 2);
    EXPECT_EQ(state["S"]["table"], "standard");
    EXPECT_EQ(state["S"]["money"], 15);
    EXPECT_EQ(state["seed"], 11);

    // Starting again on the same driver replaces the golden run. All five arguments are given this
    // time, and locking "system:bets" is what makes bets_on answer false below.
    result_of(driver, R"({"op":"start","args":["standard",1,11,["system:bets"],"crooked"]})");
    EXPECT_EQ(driver.run().s.table, "crooked");
    EXPECT_EQ(driver.run().s.locked, std::vector<std::string>{"system:bets"});
    EXPECT_EQ(result_of(driver, R"({"op":"bets_on"})"), false);
}

TEST(Driver, TheSameSeedGivesTheSameRunAndTheTutorialStartsAsScripted) {
    Driver a = started(21), b = started(21);
    EXPECT_EQ(a.run().save_text(), b.run().save_text());

    Driver tutorial;
    // No seed is passed: the tutorial's first roll is fixed, so the exact dice can be written out
    // below.
    result_of(tutorial, R"({"op":"start_tutorial"})");
    result_of(tutorial, R"({"op":"play"})");
    std::vector<int> first_roll;
    for (const Die& die : tutorial.run().s.dice) first_roll.push_back(die.v);
    EXPECT_EQ(first_roll, (std::vector<int>{4, 4, 2, 6, 1}));
}

TEST(Driver, SaveAndLoadCarryTheWholeRun) {
    Driver driver = started();
    result_of(driver, R"({"op":"play"})");
    const json saved = result_of(driver, R"({"op":"save"})");
    Driver other;
    // The JSON library reads a brace list of pairs that each begin with a string as an object, and
    // the inner {saved} as an array of one, so this sends {"op":"load","args":[saved]}.
    EXPECT_EQ(result_of(other, json{{"op", "load"}, {"args", {saved}}}.dump()), true);
    EXPECT_EQ(other.run().save_text(), driver.run().save_text());
    // The same draws follow from the copy.
    result_of(driver, R"({"op":"reroll"})");
    result_of(other, R"({"op":"reroll"})");
    EXPECT_EQ(other.run().save_text(), driver.run().save_text());
}

TEST(Driver, PatchSetsUpAnySituation) {
    Driver driver = started();
    result_of(driver, R"({"op":"play"})");
    json dice = driver.run().to_save()["S"]["dice"];
    // fi is the index of the face that is up and v the number it shows, so both are set to agree:
    // on faces 1 to 6, index 5 shows 6.
    for (json& die : dice) die["fi"] = 5, die["v"] = 6;
    // The innermost braces make the object of fields and the pair around them the argument array.
    // With one pair fewer, args would be an object itself, a form the driver refuses.
    const json answer =
        ask(driver, json{{"op", "patch"}, {"args", {{{"dice", dice}, {"money", 50}}}}}.dump());
    EXPECT_EQ(answer["result"], true);
    EXPECT_EQ(driver.run().s.money, 50);
    const json tumbra = result_of(driver, R"({"op":"evaluate","args":["yatzy"]})");
    EXPECT_GT(tumbra["total"], 0);
    EXPECT_EQ(tumbra["vals"], json({6, 6, 6, 6, 6}));
}

TEST(Driver, WithStateAnswersTheSavedFormToo) {
    Driver driver = started();
    const json answer = ask(driver, R"({"op":"play","with_state":true})");
    EXPECT_EQ(answer["result"], true);
    EXPECT_EQ(answer["state"], driver.run().to_save());
    EXPECT_FALSE(ask(driver, R"({"op":"heat"})").contains("state"));
    // hold wants a number, so "x" makes the command malformed, yet the state asked for still comes
    // with the refusal.
    const json refused = ask(driver, R"({"op":"hold","args":["x"],"with_state":true})");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(refused["state"], driver.run().to_save());
}

TEST(Driver, RecordsUseTheirSavedAndEvaluatedForms) {
    Driver driver = started();
    result_of(driver, R"({"op":"play"})");
    const json eval = result_of(driver, R"({"op":"evaluate","args":["chance"]})");
    for (const char* key : {"chips", "mult", "total", "cat", "vals", "idx", "live", "log"})
        EXPECT_TRUE(eval.contains(key)) << key;
    // Stops the test on an empty log, because the next line reads element 0.
    ASSERT_FALSE(eval["log"].empty());
    for (const char* key : {"die", "text", "cls"}) EXPECT_TRUE(eval["log"][0].contains(key)) << key;

    EXPECT_EQ(result_of(driver, R"({"op":"new_die"})"), json(Run::new_die()));
    EXPECT_EQ(result_of(driver, R"({"op":"rail_status"})"), json::object());
    EXPECT_EQ(result_of(driver, R"({"op":"rail_offers"})").size(), 2u);
    EXPECT_EQ(result_of(driver, R"({"op":"blind_name"})"), "First Point");
    EXPECT_EQ(result_of(driver, R"({"op":"use_trick","args":[0]})"), "");
}

TEST(Driver, AWholePointPlaysThroughTheDriver) {
    Driver driver = started(9);
    // The command is well formed, so this is a null result and not an error.
    EXPECT_EQ(result_of(driver, R"({"op":"score","args":["chance"]})"), nullptr) << "no Point in play yet";
    result_of(driver, R"({"op":"play"})");
    json answer;
    // Each score uses up one turn, and the fifth ends the Point. A score can also end the run as
    // lost, so the "cleared" expected below depends on seed 9 and on these boxes.
    for (const char* box : {"chance", "n6", "n5", "n4", "n3"}) {
        // The preview has to be taken before the score, while the same dice are still on the
        // table.
        const json preview = result_of(driver, json{{"op", "evaluate"}, {"args", {box}}}.dump());
        answer = ask(driver, json{{"op", "score"}, {"args", {box}}, {"with_state", true}}.dump());
        ASSERT_EQ(answer["ok"], true);
        EXPECT_EQ(answer["result"]["t"], preview) << "the preview is what the box scores";
        EXPECT_TRUE(answer["result"]["notes"].is_array());
    }
    // answer outlives the loop and holds the fifth score, whose with_state supplied this state.
    EXPECT_EQ(answer["state"]["S"]["phase"], "cleared");
    EXPECT_EQ(result_of(driver, R"({"op":"score","args":["pair"]})"), nullptr);
    EXPECT_EQ(result_of(driver, R"({"op":"card_stars"})").size(), 5u);
    EXPECT_EQ(result_of(driver, R"({"op":"collect"})"), true);
    EXPECT_EQ(driver.run().s.phase, Phase::Shop);
    EXPECT_FALSE(result_of(driver, R"({"op":"save"})")["S"]["shop"].empty());
}

TEST(Driver, NothingButStartingOrLoadingWorksBeforeARun) {
    Driver driver;
    for (const char* line : {R"({"op":"play"})", R"({"op":"save"})", R"({"op":"patch","args":[{}]})"})
        EXPECT_EQ(ask(driver, line)["ok"], false) << line;
    // The argument is an object, so the command is well formed, but its S is not usable and load
    // answers false. The save that follows shows that the failed load left no run behind.
    EXPECT_EQ(result_of(driver, R"({"op":"load","args":[{"S":5}]})"), false);
    EXPECT_EQ(ask(driver, R"({"op":"save"})")["ok"], false);
    EXPECT_FALSE(driver.has_run());
}

// Builds balanced brackets: nested(2) gives "args":[[[]]]. Unlike the row of 100000 opening
// brackets, this is valid JSON, only very deep.
std::string nested(int depth) {
    return R"({"op":"hold","args":[)" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "]}";
}

// Every one of these leaves the run as it was; ok tells whether the command itself was well formed.
struct Malformed {
    std::string line;
    bool ok;
};

TEST(Driver, MalformedCommandsAreRefusedAndChangeNothing) {
    // An out-of-range number is still a number, so those rows expect ok true and leave the refusal
    // to the rules. 18446744073709551615 is the largest unsigned 64-bit value,
    // -9223372036854775808 the smallest signed one, and the 26-digit number and 1e308 fit no
    // 64-bit integer.
    const std::vector<Malformed> cases = {
        {"not json", false},
        {"{", false},
        {"[1,2]", false},
        {"42", false},
        {"null", false},
        {R"("op")", false},
        {R"({"args":[]})", false},
        {R"({"op":5})", false},
        {R"({"op":"zzz"})", false},
        {R"({"op":"_settle_rail"})", false},
        {R"({"op":"rnd","args":[6]})", false},
        {R"({"op":"hold","args":"0"})", false},
        {R"({"op":"hold","args":{"i":0}})", false},
        {R"({"op":"hold"})", false},
        {R"({"op":"hold","args":[0,1]})", false},
        {R"({"op":"hold","args":["x"]})", false},
        {R"({"op":"hold","args":[null]})", false},
        {R"({"op":"hold","args":[[0]]})", false},
        {R"({"op":"hold","args":[true]})", false},
        {R"({"op":"start","args":[5]})", false},
        {R"({"op":"start","args":["standard",1,1,[],"standard","extra"]})", false},
        {R"({"op":"start","args":["standard",1,1,[3]]})", false},
        {R"({"op":"roll","args":["some"]})", false},
        {R"({"op":"patch","args":[5]})", false},
        {R"({"op":"patch","args":[[]]})", false},
        {"{\"op\":\"has\",\"args\":[\"\xff\"]}", false},
        {R"({"op":"mod_of","args":[{"faces":[1,2,3]}]})", false},
        {std::string(100000, '['), false},
        {nested(1000), false},
        // Well formed, and refused by the rules themselves.
        {R"({"op":"hold","args":[1e308]})", true},
        {R"({"op":"hold","args":[18446744073709551615]})", true},
        {R"({"op":"hold","args":[-9223372036854775808]})", true},
        {R"({"op":"hold","args":[99999999999999999999999999]})", true},
        {R"({"op":"hold","args":[-1]})", true},
        {R"({"op":"buy","args":[-1]})", true},
        {R"({"op":"buy","args":[1e300]})", true},
        {R"({"op":"sell","args":[-5]})", true},
        {R"({"op":"move_left","args":[-1]})", true},
        {R"({"op":"apply_face","args":[-1,-1]})", true},
        {R"({"op":"use_trick","args":[-1,-1,-1]})", true},
        {R"({"op":"sell_trick","args":[-1]})", true},
        {R"({"op":"use_box_trick","args":[0,"nowhere"]})", true},
        {R"({"op":"alley_choose","args":["sell:-1"]})", true},
        {R"({"op":"place_rail","args":["tumbra",-5]})", true},
        {R"({"op":"patch","args":[{"dice":"x"}]})", true},
        {R"({"op":"patch","args":[{"ante":"late"}]})", true},
        {R"({"op":"load","args":["garbage"]})", true},
        {R"({"op":"load","args":[{"S":{}}]})", true},
        {R"({"op":"collect","with_state":"yes"})", true},
    };
    // One driver takes all the cases in turn, so each command meets the run as the earlier ones
    // left it.
    Driver driver = started();
    result_of(driver, R"({"op":"play"})");
    // The saved text includes the state of the random generator, so a refused command that used up
    // a draw would show as well.
    const std::string before = driver.run().save_text();
    for (const Malformed& c : cases) {
        const json answer = ask(driver, c.line);
        // Messages quote at most 80 characters of the command, since some cases run to thousands.
        EXPECT_EQ(answer["ok"], c.ok) << c.line.substr(0, 80) << " -> " << answer.dump();
        if (!c.ok) {
            EXPECT_TRUE(answer["error"].is_string()) << c.line.substr(0, 80);
        }
        EXPECT_EQ(driver.run().save_text(), before) << c.line.substr(0, 80);
    }
}

// The answers a fresh driver serves to the input, one a line.
std::vector<json> served(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    Driver driver;
    driver.serve(in, out);
    std::istringstream lines(out.str());
    std::vector<json> answers;
    // An output line that is not JSON makes parse throw, which fails the calling test.
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
}

TEST(Driver, ServeAnswersOneLinePerCommandAndSkipsBlankLines) {
    // Five lines go in and three answers come out: the empty line and the one of spaces get none.
    // "nope" ends in a carriage return, and the last command has no newline but is still answered.
    const std::vector<json> answers =
        served("{\"op\":\"start\",\"args\":[\"standard\",1,3]}\n\n   \nnope\r\n{\"op\":\"heat\"}");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["ok"], true);
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[2]["result"], 0);
}

TEST(Driver, ALineOverTheCapIsRefusedAndTheNextOneAnswered) {
    const struct {
        std::size_t length;
        // Whether the length alone turns the line away, before its text is looked at as JSON.
        bool refused;
    } cases[] = {
        {MAX_COMMAND_BYTES, false},     // "not JSON", as any stray text, but read
        {MAX_COMMAND_BYTES + 1, true},  // one byte too many
        {5 * MAX_COMMAND_BYTES, true},
    };
    for (const auto& c : cases) {
        std::string input = "{\"op\":\"start\",\"args\":[\"standard\",1,3]}\n";
        input += std::string(c.length, 'x') + "\n{\"op\":\"heat\"}\n";
        const std::vector<json> answers = served(input);
        // An overlong line must be dropped up to its newline. If its tail were read as further
        // commands, the longest case would give more than three answers.
        ASSERT_EQ(answers.size(), 3u) << c.length;
        EXPECT_EQ(answers[1]["ok"], false);
        // ok is false in every case, so the error text tells them apart: a line of exactly the cap
        // is read and fails as "not JSON", one byte more gets another error.
        EXPECT_EQ(answers[1]["error"] != "not JSON", c.refused) << answers[1]["error"];
        EXPECT_EQ(answers[2]["result"], 0) << "the line after is answered";
    }
}

}  // namespace
}  // namespace tumbra::sim
