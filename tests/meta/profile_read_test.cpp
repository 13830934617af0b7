/*
 * Checks how profile text becomes a Profile and how a Profile becomes text again.
 * read_profile_text returns the profile with three flags: whether the text was a usable object,
 * whether something was dropped or altered, and whether it held feats. Text that is no object
 * gives plain defaults, while a bad value inside one costs only itself. Numbers are cut to whole
 * ones and held within bounds. The writing tests go through the same reader to show that nothing
 * is lost on the way, and the last tests take the two number helpers on their own.
 */
#include <gtest/gtest.h>

#include "meta/profile.hpp"
#include "rules/json_text.hpp"

namespace tumbra {
namespace {

using nlohmann::json;

// For texts that must be readable. It looks only at that flag, so a test that cares about dropped
// values has to call read_profile_text itself.
Profile read(std::string_view text) {
    ProfileRead r = read_profile_text(text);
    EXPECT_TRUE(r.readable) << text;
    return r.profile;
}

TEST(ProfileRead, TextThatIsNotAnObjectLeavesTheDefaults) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // The list is deduced as const char*, so the nested text has to be passed through c_str(). The
    // last three texts have a missing comma, a bracket left open and a string that never ends:
    // damage to the structure makes the whole text unreadable, unlike a single bad value.
    for (std::string_view text :
         {"", "[]", "null", "42", "\"wins\"", "{", "{\"wins\": 3", "{\"wins\": 3}x", "\xff\xfe{}",
          deep.c_str(), "{\"wins\": 3 \"tips\": {}}", "{\"x\": [[[1]], \"wins\": 2}", "{\"x\": \"open}"}) {
        ProfileRead r = read_profile_text(text);
        EXPECT_FALSE(r.readable) << text;
        EXPECT_EQ(r.profile, Profile{}) << text;
    }
}

// One value that is not valid JSON costs only its own key; the rest of the profile is kept, and
// the reading says something was dropped.
TEST(ProfileRead, AnInvalidValueIsDroppedAlone) {
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // Here \xff is a real byte that is not valid UTF-8, and the doubled backslash leaves a lone
    // surrogate escape for the JSON reader. The 1e400 values are too large for a double, and 01
    // has a leading zero, which JSON forbids.
    for (const std::string& value : std::vector<std::string>{
             "1e400", "-1e400", "\"Night \xff\"", "\"\\ud800\"", "tru", "01", "{\"a\": 1e999}", deep}) {
        // The bad value stands in the middle, so the checks below show that keys on both sides of
        // it survive. "comps" comes last, so has_comps proves that reading went on to the end.
        const std::string text = R"({"wins": 3, "tips": {"hold": true}, "bestAnte": )" + value +
                                 R"(, "totals": {"runs": 7}, "comps": {}})";
        ProfileRead r = read_profile_text(text);
        EXPECT_TRUE(r.readable && r.dropped && r.has_comps) << text;
        EXPECT_EQ(r.profile.wins, 3) << text;
        EXPECT_EQ(r.profile.tips, IdSet{"hold"}) << text;
        EXPECT_EQ(r.profile.totals.runs, 7) << text;
        EXPECT_EQ(r.profile.bestAnte, 0) << text;
    }
    // In a raw string \xc3 stays four characters, so the reader meets an escape that JSON does not
    // have, inside a key this time.
    ProfileRead found = read_profile_text(R"({"found": {"charm": {"echo": true, "\xc3": true}}})");
    EXPECT_TRUE(found.dropped);
    EXPECT_EQ(found.profile.found.at("charm"), IdSet{"echo"}) << "one bad id keeps its neighbours";
}

// Anything read other than as it stood is noted, so the file is kept before it is rewritten.
TEST(ProfileRead, NotesWhateverItDropsOrReplaces) {
    // A usable result can still count as dropped: 2.5 is read as 2, -1 as 0 and level 9 as 6, so
    // rewriting the file would lose what it said.
    for (std::string_view text :
         {R"({"wins": "2"})", R"({"wins": 2.5})", R"({"wins": -1})", R"({"maxLevel": 9})",
          R"({"tips": {"hold": false}})", R"({"tips": []})", R"({"found": {"charm": 1}})", R"({"found": 3})",
          R"({"settings": {"music": 0}})", R"({"settings": 1})", R"({"tutorialDone": "yes"})",
          R"({"totals": {"runs": "7"}})", R"({"totals": {"newCount": "x"}})",
          R"({"totals": {"bestName": 3}})", R"({"totals": []})", R"({"comps": {"win": 1}})"})
        EXPECT_TRUE(read_profile_text(text).dropped) << text;
    // Nothing is lost in these: 2.0 equals 2, and unknown keys are carried along, not dropped.
    for (
        std::string_view text :
        {R"({})", R"({"wins": 2.0, "maxLevel": 6, "totals": {"runs": 7, "newCount": 1, "bestName": "Pair"}})",
         R"({"tips": {"hold": true}, "settings": {"music": false}, "future": [1, "x"], "tutorialDone": false})"})
        EXPECT_FALSE(read_profile_text(text).dropped) << text;
}

TEST(ProfileRead, BracketsInsideTextsDoNotCountAsNesting) {
    // The escaped quote must not end the text, or the braces after it would count as nesting. The
    // 47 characters are the square brackets, that one quote and the four braces.
    Profile p = read(R"({"totals": {"bestName": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"{{{{"}})");
    EXPECT_EQ(p.totals.bestName.size(), 47u);
}

TEST(ProfileRead, WrongTypesInEveryFieldFallBackToTheDefaults) {
    Profile p = read(R"({"wins": "7", "bestAnte": [5], "maxLevel": {"v": 3}, "winsAt": 2, "tips": "hold",
        "found": [1], "comps": 7, "totals": "many", "settings": 3, "tutorialDone": "yes"})");
    Profile defaults;
    defaults.settings.clear();  // the file's "settings" replaced them, holding nothing usable
    EXPECT_EQ(p, defaults);
}

TEST(ProfileRead, WrongTypesInsideNestedFieldsAreDropped) {
    // Only a plain true puts an id in a set; false, 1 and "yes" leave it out. A kind with the
    // wrong type becomes an empty set, so at() below still finds it.
    Profile p = read(R"({"winsAt": {"2": true, "3": false, "4": 1},
        "found": {"charm": {"echo": true, "cup": "yes"}, "trick": [], "boss": null},
        "totals": {"runs": "3", "nights": true, "best": 900, "bestName": 12, "newCount": "x"},
        "settings": {"music": false, "sound": "off", "fast": 1}, "tutorialDone": true})");
    EXPECT_EQ(p.winsAt, IdSet{"2"});
    EXPECT_EQ(p.found.at("charm"), IdSet{"echo"});
    EXPECT_TRUE(p.found.at("trick").empty());
    EXPECT_TRUE(p.found.at("boss").empty());
    // Comparing whole totals also shows that the unusable "newCount" was not kept among the extra
    // counters.
    Totals totals;
    totals.best = 900;
    EXPECT_EQ(p.totals, totals);
    EXPECT_EQ(p.settings, (std::map<std::string, bool, std::less<>>{{"music", false}}));
    EXPECT_TRUE(p.tutorialDone);
}

TEST(ProfileRead, NumbersBecomeWholeCountsWithinBounds) {
    // Reals are cut, not rounded, so 2.9 gives 2. Values beyond a bound stop at it: -4 gives 0 and
    // 99 gives 6. The unsigned value for "nights" would turn negative if it were forced into a
    // signed 64-bit number, hence the check that it ends at the top.
    Profile p = read(R"({"wins": 2.9, "bestAnte": -4, "maxLevel": 99,
        "totals": {"runs": 1e300, "nights": 18446744073709551615, "tumbra": -1e300, "stars": 3.0,
                   "perfect": 9007199254740993, "best": 12000.7}})");
    EXPECT_EQ(p.wins, 2);
    EXPECT_EQ(p.bestAnte, 0);
    EXPECT_EQ(p.maxLevel, 6);
    EXPECT_EQ(p.totals.runs, MAX_COUNT);
    EXPECT_EQ(p.totals.nights, MAX_COUNT);
    EXPECT_EQ(p.totals.tumbra, 0);
    EXPECT_EQ(p.totals.stars, 3);
    EXPECT_EQ(p.totals.perfect, MAX_COUNT);
    EXPECT_EQ(p.totals.best, 12000);
    EXPECT_EQ(read(R"({"maxLevel": 0})").maxLevel, 1);
    EXPECT_EQ(read(R"({"maxLevel": 4.5})").maxLevel, 4);
}

TEST(ProfileRead, AKeyFromTheFileReplacesItsDefaultWhole) {
    Profile p =
        read(R"({"settings": {"retro": true}, "found": {"charm": {"echo": true}}, "totals": {"runs": 3}})");
    // The other settings are gone from the map and not filled in here; Meta supplies the default
    // when a missing one is asked for.
    EXPECT_EQ(p.settings, (std::map<std::string, bool, std::less<>>{{"retro", true}}));
    EXPECT_EQ(p.found.size(), 3u) << "the kinds missing from the file are added empty";
    EXPECT_EQ(p.totals.runs, 3);
    EXPECT_EQ(p.totals.best, 0);
    EXPECT_EQ(p.totals.bestName, "");
}

TEST(ProfileRead, TellsWhetherTheFileHeldFeats) {
    EXPECT_FALSE(read_profile_text(R"({"wins": 2})").has_comps);
    // A list is not the expected form, so it counts as no feats at all, while an empty object
    // below does count as held.
    EXPECT_FALSE(read_profile_text(R"({"comps": ["win"]})").has_comps);
    EXPECT_TRUE(read_profile_text(R"({"comps": {}})").has_comps);
}

TEST(ProfileWrite, WritesEveryKeyAndReadsBackTheSame) {
    Profile p;
    p.wins = 3;
    p.bestAnte = 9;
    p.maxLevel = 4;
    p.winsAt = {"1", "2", "3"};
    p.tips = {"hold"};
    p.found["charm"] = {"echo", "cup"};
    p.found["boss"] = {"pit"};
    p.comps = {"night1", "win"};
    // The values go by position: runs, nights, tumbra, stars, perfect, best and bestName, then a
    // map of counters that have no field of their own.
    p.totals = {12, 40, 2, 9, 1, 123456, "TUMBRA!", {{"newCount", 5}}};
    p.settings["stats"] = false;
    p.tutorialDone = true;
    // Unknown keys are held apart in memory but written back at the top level of the file, where
    // "future" is looked up below.
    p.other = json{{"future", {{"nested", json::array({1, "two"})}}}};

    const std::string text = write_profile(p);
    EXPECT_EQ(read(text), p);
    json file = json::parse(text);
    EXPECT_EQ(file["comps"], (json{{"night1", true}, {"win", true}}));
    EXPECT_EQ(file["found"]["trick"], json::object());
    EXPECT_EQ(file["totals"]["newCount"], 5);
    EXPECT_EQ(file["future"]["nested"][1], "two");
}

TEST(ProfileWrite, ANewProfileHasTheDefaultsOnFile) {
    json file = json::parse(write_profile(Profile{}));
    // "stats" is not among the settings written for a new profile, although it reads as on.
    EXPECT_EQ(file, json::parse(R"({"wins": 0, "bestAnte": 0, "maxLevel": 1, "winsAt": {}, "tips": {},
        "found": {"charm": {}, "trick": {}, "boss": {}}, "comps": {},
        "totals": {"runs": 0, "nights": 0, "tumbra": 0, "stars": 0, "perfect": 0, "best": 0, "bestName": ""},
        "settings": {"music": true, "sound": true, "haptics": true, "fast": false, "retro": false}})"));
}

TEST(ProfileCounts, AddingStopsAtTheLargestCount) {
    EXPECT_EQ(add_count(5, 3), 8);
    EXPECT_EQ(add_count(MAX_COUNT - 1, 5), MAX_COUNT);
    EXPECT_EQ(add_count(MAX_COUNT, MAX_COUNT), MAX_COUNT);
    // A negative amount is ignored, so a count can never go down.
    EXPECT_EQ(add_count(5, -3), 5);
}

TEST(WholeNumber, CutsRealsAndHoldsTheRange) {
    // The cut goes towards zero: -2.7 gives -2, not -3.
    EXPECT_EQ(whole_number(json(-2.7), -10, 10), -2);
    EXPECT_EQ(whole_number(json(11), -10, 10), 10);
    EXPECT_EQ(whole_number(json(std::numeric_limits<std::uint64_t>::max()), 0, 10), 10);
    EXPECT_EQ(whole_number(json(-1e30), 0, 10), 0);
    EXPECT_FALSE(whole_number(json("3"), 0, 10));
    // A JSON true is not taken as 1; values that are not numbers give no result instead of a
    // bound.
    EXPECT_FALSE(whole_number(json(true), 0, 10));
    EXPECT_FALSE(whole_number(json(nullptr), 0, 10));
}

}  // namespace
}  // namespace tumbra
