/*
 * Checks the rules for buildings on the cells of a land: timers, yields, upgrades, materials and
 * damaged records. A test writes the land's record text, visits the land, calls the building
 * methods and then compares the stored record. A record reads id#state#begin#end#product#ext under
 * a key x_y, where state 1 is idle, 4 producing and 5 produced, so the expected texts show which
 * fields a call touched.
 */
#include "map_fixture.h"

namespace velmora {
namespace {

constexpr CellPos CELL{6, 5};

class CellBuildingsTest : public MapTest {
protected:
    CellBuildings& landWith(const std::string& records) {
        mgr_game.set("mushroom_land", records);
        visit({}, {});
        return map->buildings;
    }
    Epoch duration() const { return stored(CELL).endtime - stored(CELL).begintime; }
};

TEST_F(CellBuildingsTest, IdleHelpersShortenAProductionOrRaiseItsYield) {
    // Only one of the two windmills is idle; the other has state 2 and must not help.
    CellBuildings& buildings = landWith("1_1:windmill_1#1|1_2:windmill_1#2|1_3:beehive_1#1|");
    const std::tuple<const char*, Epoch, double> cases[]{{"breed_1", 90, 1}, {"lorry_1", 60, 1.1}};
    for (const auto& [id, seconds, ext] : cases) {
        buildings.newBuild(CELL, id, MAPCELLSTATE_PRODUCING);
        EXPECT_EQ(stored(CELL).begintime, clock.now());
        EXPECT_EQ(duration(), seconds) << id;
        EXPECT_DOUBLE_EQ(stored(CELL).ext, ext) << id;
    }
    EXPECT_EQ(mgr_game.getInt("sum_lorry"), 1);

    core.TEST_MODE = true;
    buildings.newBuild(CELL, "museum_1");
    EXPECT_EQ(duration(), 1);
}

TEST_F(CellBuildingsTest, TheSameStateKeepsItsTimerButTakesTheProduct) {
    CellBuildings& buildings = landWith("6_5:breed_1#4#100#220#1#1|");
    map->selection.setSelected(CELL);
    events.clear();
    // Begin 100 and end 220 stay although the state is set again; only the product becomes 3. The
    // end then moves by -30 to 190, and the two calls together announce the selected cell just
    // once.
    buildings.changeCellState(CELL, MAPCELLSTATE_PRODUCING, 3);
    EXPECT_TRUE(buildings.changeCellEndTime(CELL, -30));
    EXPECT_EQ(mapItem2Str(stored(CELL)), "breed_1#4#100#190#3#1");
    EXPECT_THAT(events, testing::ElementsAre("selected 6_5 breed_1"));

    buildings.changeCellState(CELL, MAPCELLSTATE_IDLE);
    // An idle cell has no running timer to move, so its old 100 and 190 remain.
    EXPECT_FALSE(buildings.changeCellEndTime(CELL, -30));
    EXPECT_EQ(mapItem2Str(stored(CELL)), "breed_1#1#100#190#3#1");
}

TEST_F(CellBuildingsTest, UpgradesStartAfreshUpToTheTopLevel) {
    CellBuildings& buildings = landWith("6_5:breed_4#5#100#220#3#1.5|");
    // The waiting product 3 and its 1.5 are dropped: the new level begins in construction with
    // product 1 and ext 1.
    EXPECT_EQ(buildings.upgradeBuild(CELL), "breed_5");
    const MapItemRecord upgraded = stored(CELL);
    EXPECT_EQ(std::tie(upgraded.state, upgraded.product, upgraded.ext),
              std::tuple(MAPCELLSTATE_BUILDING, 1, 1.0));

    EXPECT_FALSE(buildings.upgradeBuild(CELL));
    EXPECT_TRUE(tipped("tip.cannot_upgrade_higher"));
    EXPECT_FALSE(buildings.upgradeBuild({1, 1}));
    // An occupied cell can be built over, as the first test does, so it is castle_1 itself that is
    // refused here.
    buildings.newBuild(CELL, "castle_1");
    EXPECT_EQ(stored(CELL), upgraded);
}

TEST_F(CellBuildingsTest, PaysAnItemMaterialFromTheBagOrNothing) {
    CellBuildings& buildings = landWith("6_5:breed_2#1|");
    const auto& choices = mgr_game.tables.buildingData.at("breed_2").production;
    // Products are numbered from 1, so the index in the list is raised by one.
    const int product = static_cast<int>(std::ranges::find(choices, "grow_2_1") - choices.begin()) + 1;
    mgr_game.bag.addItemToBag(Bag::ANY_SLOT, "spore_2", 3);
    EXPECT_TRUE(buildings.consumeMaterial(CELL, product));
    // One payment takes 2 of the 3 spores; the 1 left is too few and stays in the bag.
    EXPECT_FALSE(buildings.consumeMaterial(CELL, product));
    EXPECT_EQ(mgr_game.bag.getItemAmount("spore_2"), 1);
    EXPECT_TRUE(buildings.consumeMaterial({1, 1}));
}

TEST_F(CellBuildingsTest, DamagedRecordsNeitherStopTheLandNorGetLost) {
    mgr_game.set("npc_guide", 99);
    mgr_game.set("mushroom_land", "5_5:magicwood_1#1#0#0#7#1|6_5:castle_1#4#-1e300#1e300|4_6:|x:lorry_1#1|");
    visit("mushroom_land");
    tapCell(CELL);
    pass(2);
    EXPECT_EQ(stored(CENTRE).state, MAPCELLSTATE_PRODUCING);
    // Four records went in, among them one without a building and one under the key x; all four
    // must be kept.
    EXPECT_EQ(mgr_game.buildings.getMapSettings("mushroom_land").size(), 4u);
}

}  // namespace
}  // namespace velmora
