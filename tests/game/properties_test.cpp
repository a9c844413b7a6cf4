/*
 * Checks how named game values are converted, saved under their declared key, limited and batched.
 * A small table of four properties replaces the shipped one, so types and defaults are known.
 * Values are set through the game object, while a separate reader loaded from the settings file
 * shows what was really saved; comparing the two tells a value held in memory from one written
 * out.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/test_game.h"

namespace velmora {
namespace {

class PropertiesTest : public testing::Test, public TestGame {
protected:
    // Only coin has a key unlike its name, which lets the tests tell the two apart; odd has a type
    // that the conversion does not know.
    PropertiesTest()
        : TestGame(Fixtures{{"dat/base_properties.jsn", R"({
        "coin": {"key": "purse", "type": "number", "default": "100"},
        "map": {"key": "map", "type": "string", "default": "home"},
        "opening": {"key": "opening", "type": "bool", "default": false},
        "odd": {"key": "odd", "type": "table", "default": 1}})"}}) {}

    /// What another start of the game would find.
    Value saved(std::string_view key) {
        SettingsManager settings(engine, core.cfg, core.log);
        settings.loadFrom(SettingsManager::FILE_NAME);
        return settings.get(key);
    }
};

TEST_F(PropertiesTest, SetConvertsByTheDeclaredType) {
    // The last value is what a read gives after the set. Text that is no number, or a bool, leaves
    // coin with no value and not with its default, while a set on the unknown type or the
    // undeclared name changes nothing.
    const std::tuple<std::string, Value, Value> cases[] = {
        {"coin", "15", 15}, {"coin", "many", {}}, {"coin", 2.5, 2.5}, {"coin", true, {}},
        {"map", {}, ""},    {"map", 7, 7},        {"map", false, ""}, {"opening", "yes", "yes"},
        {"odd", 2, 1},      {"nobody", 2, {}},
    };
    for (const auto& [name, given, stored] : cases) {
        mgr_game.set(name, given);
        EXPECT_EQ(mgr_game.get(name), stored) << name << ' ' << given;
    }
}

TEST_F(PropertiesTest, OnlyADeclaredNameIsSavedAndUnderItsKey) {
    mgr_game.set("coin", 5);
    EXPECT_EQ(saved("purse"), 5);
    EXPECT_TRUE(saved("coin").isNone());

    const double saves = saveCount();
    mgr_game.set("purse", 9);
    EXPECT_EQ(saveCount(), saves);
    EXPECT_EQ(mgr_game.getInt("purse"), 0);
}

TEST_F(PropertiesTest, DefaultsAreWrittenRawAndOnlyOnce) {
    EXPECT_EQ(saved("purse"), "100");
    EXPECT_EQ(mgr_game.getInt("coin"), 100);

    mgr_game.set("coin", 5);
    mgr_game.set("opening", true);
    // The flag is stored as the text "true" here; seeding must accept it, or the 5 would be
    // replaced by the default.
    core.mgr_settings.set("settings.inited", "true");
    mgr_game.properties.seedDefaults();
    EXPECT_EQ(mgr_game.get("coin"), 5);

    mgr_game.properties.resetSettings();
    EXPECT_EQ(saved("purse"), "100");
    // A reset restores the purse but leaves opening as it was set.
    EXPECT_EQ(saved("opening"), true);
}

TEST_F(PropertiesTest, AValueItsTypeCannotReadReadsAsTheDefaultAndIsKept) {
    core.cfg.errorprint = true;
    const std::tuple<std::string, std::string, Json, Value> cases[] = {
        {"coin", "purse", "x", "100"},
        {"coin", "purse", true, "100"},
        {"coin", "purse", Json::parse(R"({"a": 1})"), "100"},
        {"map", "map", Json::parse("[1, 2]"), "home"},
        {"map", "map", true, "home"},
        {"opening", "opening", Json::object(), false},
        // What a type can read stays as it is.
        {"coin", "purse", "12", "12"},
        {"map", "map", 5, 5},
        {"opening", "opening", "True", "True"},
    };
    for (const auto& [name, key, stored, read] : cases) {
        SCOPED_TRACE(stored.dump());
        core.mgr_settings.setJson(key, stored);
        EXPECT_EQ(mgr_game.get(name), read);
        EXPECT_EQ(mgr_game.getString(name), read.text());
        EXPECT_EQ(core.mgr_settings.getJson(key), stored) << "a read overwrote the save";
    }
    EXPECT_EQ(mgr_game.getInt("coin"), 12);

    core.mgr_settings.setJson("purse", "x");
    // Counts how often the name was printed since the test began; the three misfits of coin above
    // and the one below must add up to a single report.
    const auto reports = [this] {
        const std::string all = console.str();
        std::size_t count = 0;
        for (auto at = all.find("coin"); at != std::string::npos; at = all.find("coin", at + 1))
            ++count;
        return count;
    };
    mgr_game.add("coin", 5);
    EXPECT_EQ(mgr_game.get("coin"), 105);
    EXPECT_EQ(saved("purse"), 105);
    EXPECT_EQ(reports(), 1) << "a misfit is reported once";
}

TEST_F(PropertiesTest, AmountsStopAtTheLimit) {
    mgr_game.set("coin", 1e300);
    // Adding the largest Amount to a value at the limit would overflow if the sum were formed
    // before limiting.
    mgr_game.add("coin", std::numeric_limits<Amount>::max());
    EXPECT_EQ(mgr_game.getString("coin"), "99999999999999");
    mgr_game.set("coin", -1e300);
    EXPECT_EQ(mgr_game.getInt("coin"), -MAX_AMOUNT);
}

TEST_F(PropertiesTest, ABatchIsSavedWholeWhenTheOutermostEnds) {
    const double saves = saveCount();
    {
        const auto outer = mgr_game.batch();
        {
            // Ending the inner batch must not save: the game already reads 100 - 40 = 60 while the
            // file still holds 100.
            const auto inner = mgr_game.batch();
            mgr_game.add("coin", -40);
        }
        mgr_game.set("map", "forest");
        EXPECT_EQ(mgr_game.getInt("coin"), 60);
        EXPECT_EQ(saved("purse"), "100");
    }
    EXPECT_EQ(saved("purse"), 60);
    EXPECT_EQ(saved("map"), "forest");
    { const auto idle = mgr_game.batch(); }
    EXPECT_EQ(saveCount(), saves + 1);
}

TEST_F(PropertiesTest, TheTimeStampFollowsTheServerWhenItsTimeIsKnown) {
    wait(1s);
    mgr_game.init();
    wait(2500ms);
    // 3.5 seconds have passed since the start, cut to 3. With a server time the count runs from
    // init: 1000 + 2.5 gives 1002, and the second before init is left out.
    EXPECT_EQ(mgr_game.getTimeStamp(), START_TIME + 3);
    core.mgr_settings.set("svr_time", 1000);
    EXPECT_EQ(mgr_game.getTimeStamp(), 1002);
}

}  // namespace
}  // namespace velmora
