/*
 * Checks how the buildings of a land are read from text and written back, and what is worked out
 * from them: counts, buildings on offer, open tasks and summed effects. Tests store a land as
 * records of the form cell:id#state and further numbers, then question Buildings. A small building
 * table stands in for the data file, so the expected ids and sums follow from it.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr auto HOME = "mushroom_land";
constexpr auto BUILDINGS = R"({
    "magicwood_1": {"task": "lorry:1"},
    "magicwood_2": {"task": "lorry:1|breed:1|ghost:1"},
    "magicwood_4": {"task": "mill:1|wildmushroom:1"},
    "lorry_1": {"can_build": true, "build_sort": 1},
    "breed_1": {"can_build": true, "build_sort": 2},
    "wildmushroom_1": {"build_sort": 9},
    "mill_1": {"build_sort": 3, "build_effect": "lorry_produceduration:-60|a_b_c:2|coins:3"}})";

IdList idsOf(const Buildings::Definitions& definitions) {
    IdList ids;
    std::ranges::transform(definitions, std::back_inserter(ids), &BuildingDefinition::id);
    return ids;
}

class BuildingsTest : public testing::Test, public TestGame {
protected:
    BuildingsTest() : TestGame(Fixtures{{"dat/map_building.jsn", BUILDINGS}}) {}

    Buildings& buildings = mgr_game.buildings;
};

TEST_F(BuildingsTest, AnyTextReadsWithTheDefaultsAndIsWrittenBack) {
    // Unreadable or missing numbers become 0 for the state and 1 for the others, and a state of 9
    // also becomes 0. A record without an id loses its numbers, a cell named twice keeps its last
    // record, and oversized numbers are cut to their limits.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"5_7:lorry_2#4#100#1800000700#2#1.5|", "5_7:lorry_2#4#100#1800000700#2#1.5|"},
        {"3_4:lorry_1", "3_4:lorry_1#0#1#1#1#1|"},
        {"3_4:a#x#0##y#z#7:more", "3_4:a#0#0#1#1#1|"},
        {"3_4:|3_5:#1#2#3#4#5|junk", "3_4:#0#0#0#1#1|3_5:#0#0#0#1#1|junk:#0#0#0#1#1|"},
        {"1_1:a#1||1_1:b#5|", "1_1:b#5#1#1#1#1|"},
        {"1_1:a#9#-1e300#2.7#1e300#1e300", "1_1:a#0#-99999999999999#2#2147483647#99999999999999|"},
    };
    for (const auto& [text, rewritten] : cases) {
        mgr_game.set(HOME, text);
        buildings.setMapSettings(HOME, buildings.getMapSettings(HOME));
        EXPECT_EQ(mgr_game.getString(HOME), rewritten);
    }
    // A record made in code starts its second and third numbers at 0, whereas text that lacks them
    // reads as 1.
    buildings.setMapSettings(HOME, {{cellKey({12, 3}), {"lorry_1"}}});
    EXPECT_EQ(mgr_game.getString(HOME), "12_3:lorry_1#0#0#0#1#1|");
}

TEST_F(BuildingsTest, OnlyFinishedBuildingsAtOrAboveTheLevelCount) {
    mgr_game.set(HOME,
                 "a:lorry_1#1|b:lorry_2#4|c:lorry_10#0|d:lorry_3#2|e:lorry_3#3|f:lorry_x#1|g:breed_5#1|");
    EXPECT_EQ(buildings.getBuildingCount(HOME, "lorry_2"), 2);
    EXPECT_EQ(buildings.getBuildingCount(HOME, "lorry"), 0);
    EXPECT_TRUE(buildings.isBuildingExists(HOME, "lorry_3"));
    // breed_5 is well above the level asked for, so it is its state of 1 that keeps it from
    // counting.
    EXPECT_FALSE(buildings.isBuildingExists(HOME, "breed_1"));
    // Only rows with can_build are offered, in the order of build_sort.
    EXPECT_THAT(idsOf(buildings.getAvailableBuild()), ElementsAre("lorry_1", "breed_1"));
}

TEST_F(BuildingsTest, TasksAreWhatTheWoodsLevelsAskForAndTheLandLacks) {
    // Demands add up over the wood's levels: level 3 includes levels 1 and 2, which ask for a
    // lorry each, so one lorry leaves lorry_1 open. Ghost has no row in the table and is passed
    // over. A wood in state 2 or 3 asks for nothing, a level below 1 reads as 1, and a huge level
    // yields just what the table holds.
    const std::tuple<std::string, int, IdList> cases[] = {
        {"a:lorry_1#1|", 1, {}},
        {"w:magicwood_3#1|a:lorry_1#1|", 3, {"lorry_1", "breed_1"}},
        {"w:magicwood_3#4|a:lorry_4#2|b:lorry_1#1|c:breed_1#3|", 3, {}},
        {"w:magicwood_3#2|", 3, {}},
        {"w:magicwood_3#3|", 3, {}},
        {"w:magicwood_-4#1|", 1, {"lorry_1"}},
        {"w:magicwood_2e9#1|a:wildmushroom_1_1#1|",
         2'000'000'000,
         {"lorry_1", "breed_1", "mill_1", "wildmushroom_1"}},
    };
    for (const auto& [land, level, tasks] : cases) {
        mgr_game.set(HOME, land);
        EXPECT_EQ(buildings.getMagicwoodLevel(HOME), level) << land;
        EXPECT_EQ(idsOf(buildings.getBuildingTask(HOME)), tasks) << land;
    }
}

TEST_F(BuildingsTest, TheTaskCounterCountsEachId) {
    for (const char* id : {"lorry_1", "breed_1", "lorry_1"}) {
        buildings.addBuildTask(HOME, id);
    }
    // An id keeps the place of its first addition, and adding it again raises its number.
    EXPECT_EQ(mgr_game.getString("mushroom_land_task"), "lorry_1:2|breed_1:1|");
}

TEST_F(BuildingsTest, TheEffectsOfIdleBuildingsAddUpOverAllLands) {
    mgr_game.set(HOME, "a:mill_1#1|b:mill_1#4|c:ghost_1#1|");
    mgr_game.set("forest_land", "a:mill_1#1|b:mill_1#3|");
    const BuildEffects effects = buildings.getBuildEffect();
    // Two of the four mills count, at -60 each. The three-part a_b_c is found under its first two
    // parts and adds up to 4 in the same way, but the plain coins entry stays at 3.
    EXPECT_EQ(effects.find("lorry", BuildEffects::PRODUCE_DURATION), -120);
    EXPECT_EQ(effects.find("lorry", BuildEffects::EXT_ADDITIONAL), std::nullopt);
    EXPECT_EQ(effects.find("a", "b"), 4);
    EXPECT_EQ(effects.find("coins"), 3);
}

}  // namespace
}  // namespace velmora
