// The shipped lands and scripts, played through a test host.
#include <fmt/format.h>

#include "map_fixture.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Cells of the shipped mushroom_land that the tests tap or build on; a change to the map data that
// moves these places must be followed here.
constexpr CellPos BASE{5, 5};
constexpr CellPos LORRY{4, 6};
constexpr CellPos PLOT{6, 5};
constexpr CellPos GUIDE{6, 6};
constexpr int GUIDE_FAREWELL = 22;

class LandsTest : public MapTest {
protected:
    // With the step at 0 a visit opens the guide's welcome by itself, so tests start from its last
    // step unless they reset it.
    LandsTest() { mgr_game.set("npc_guide", GUIDE_FAREWELL); }
    void TearDown() override { EXPECT_THAT(missing(), IsEmpty()); }

    // Takes the first cell listed for the terrain. A land must have been visited and have such a
    // cell: at() throws on an unknown name, and an empty set has no first cell.
    CellPos cellOf(const std::string& terrain) { return *map->renderer.terrainTable.at(terrain).begin(); }

    // Finds the figure by the npcId in the script of a drawn cell, so one outside the window is
    // not found. The failure does not stop the test, which goes on with the default cell.
    CellPos cellOfNpc(const std::string& npc) {
        for (const DrawnCell& drawn : map->drawnCells()) {
            const CellScript* script = map->scripts.getScriptByPos(drawn.cell);
            if (script && script->text("npcId") == npc) return drawn.cell;
        }
        ADD_FAILURE() << npc << " is not in the first window";
        return {};
    }

    std::string talkTo(const std::string& npc) {
        tapCell(cellOfNpc(npc));
        return hearDialogue();
    }
    std::string text(const std::string& key) { return core.mgr_lang.getString(key); }

    // Compares the record, the cell's animation and its state layer with the table row. It renders
    // before looking at the picture, and that render can also start an automatic production in an
    // idle cell.
    void expectShown(CellPos cell, const BuildingDefinition& row, CellState state) {
        EXPECT_EQ(stored(cell).state, state);
        map->render();
        const StateMapCell& look = row.mapcell(state);
        EXPECT_EQ(animationOn(cell), mgr_game.tables.mapCellData.at(look.layer1).sprite_ani);
        EXPECT_EQ(stateLayer(cell) != nullptr, !look.statelayer.empty());
    }

    // Takes a building from construction through its finished timer to the tap that opens it. The
    // last check reads only the stored state and does not render, because an automatic building
    // would then leave IDLE at once.
    void buildAndOpen(CellPos cell, const BuildingDefinition& row) {
        map->buildings.newBuild(cell, row.id);
        map->render();
        expectShown(cell, row, MAPCELLSTATE_BUILDING);
        events.clear();
        tapCell(cell);
        if (!row.can_produce) {
            EXPECT_THAT(events, Not(Contains(StartsWith("detail"))));
        }
        finishTimer(cell);
        expectShown(cell, row, MAPCELLSTATE_BUILD_FINISHED);
        tapCell(cell);
        EXPECT_EQ(stored(cell).state, MAPCELLSTATE_IDLE);
    }

    void produceAndCollect(CellPos cell, const BuildingDefinition& row) {
        // An automatic building starts at the next render; the others must be started by hand.
        if (!row.produce_auto) map->buildings.changeCellState(cell, MAPCELLSTATE_PRODUCING);
        map->render();
        expectShown(cell, row, MAPCELLSTATE_PRODUCING);
        finishTimer(cell);
        expectShown(cell, row, MAPCELLSTATE_PRODUCED);

        const auto& product = map->buildings.productionAt(cell)->product;
        events.clear();
        tapCell(cell);
        // Without a product there is nothing to collect: the tap opens the details and the cell
        // stays PRODUCED.
        if (!product) {
            EXPECT_THAT(events, Contains("detail plot " + row.id));
            expectShown(cell, row, MAPCELLSTATE_PRODUCED);
            return;
        }
        EXPECT_THAT(events, Contains(fmt::format("gain {} {}", product->style, product->amount)));
        map->render();
        expectShown(cell, row, row.produce_auto ? MAPCELLSTATE_PRODUCING : MAPCELLSTATE_IDLE);
    }
};

TEST_F(LandsTest, EveryBuildingGoesThroughItsStates) {
    for (const auto& [id, row] : mgr_game.tables.buildingData) {
        if (isWildMushroom(id)) continue;
        SCOPED_TRACE(id);
        const std::string land = row.base == "elderwood" ? "forest_land" : "mushroom_land";
        mgr_game.set(land, "");
        // Enough stock to pay for materials, with a store limit far above it so that a full store
        // cannot hold back a harvest.
        mgr_game.set("mushroom", 1000);
        mgr_game.set("rare_mushroom", 1000);
        mgr_game.set("mushroom_max", 9000);
        visit(land);
        const CellPos cell = row.build_terrain == "plot" ? PLOT : cellOf(row.build_terrain);

        buildAndOpen(cell, row);
        if (row.can_produce) {
            produceAndCollect(cell, row);
        } else {
            tapCell(cell);
            EXPECT_EQ(events.back(), fmt::format("detail {} {}", row.build_terrain, id));
            expectShown(cell, row, MAPCELLSTATE_IDLE);
        }
        // The next building must not meet the remains of this one, so map, record and stage are
        // all cleared.
        map->clear();
        mgr_game.set(land, "");
        stage.removeChildren();
    }
}

TEST_F(LandsTest, TheFirstWindowHasAPlaceForEveryBuildingThatALandAsksFor) {
    for (const std::string& land : cst::MAP_LIST) {
        visit(land);
        // Adds up cells per terrain over all levels of the land's base: if one level asks for 2 of
        // a family and another for 1, then 3 cells of that family's terrain are needed on top of
        // the fixed entries.
        std::map<std::string, Amount> needed{{"base", 1}, {"meadow", 5}};
        for (const auto& [id, row] : mgr_game.tables.buildingData) {
            if (row.base != mgr_game.getString(land + "_base_name")) continue;
            for (const auto& [family, count] : row.task) {
                needed[mgr_game.tables.buildingData.at(family + "_1").build_terrain] += count;
            }
        }
        for (const auto& [terrain, count] : needed) {
            // A terrain the window lacks gives an empty set through [], so it fails this
            // comparison under its name instead of throwing.
            EXPECT_GE(std::ssize(map->renderer.terrainTable[terrain]), count) << land << " " << terrain;
        }
        for (const auto& [key, record] : map->buildings.mapSettings()) {
            const CellPos cell = *parseCellKey(key);
            EXPECT_EQ(map->scripts.terrainAt(cell), map->buildings.definitionAt(cell)->build_terrain) << key;
            EXPECT_NE(animationOn(cell), "") << "not drawn by the first pass: " << key;
        }
    }
}

TEST_F(LandsTest, TheWoodFillsTheStoreAndThenKeepsItsHarvest) {
    // Room for 5 is left and the wood holds 12: the gain is 5, the other 7 are lost and the cell
    // is emptied. Only a store that is already full keeps the harvest on the cell.
    mgr_game.set("mushroom_max", 100);
    mgr_game.set("mushroom", 95);
    visit("mushroom_land");
    EXPECT_EQ(stateLayer(BASE)->label("lblAmount").getText(), "12");

    const double saves = saveCount();
    tapCell(BASE);
    EXPECT_EQ(saveCount(), saves + 1) << "the product and the cell's new state must be saved as one";
    EXPECT_THAT(events, Contains("gain mushroom 5"));
    EXPECT_EQ(mgr_game.getInt("mushroom"), 100);
    EXPECT_EQ(mgr_game.getInt("sum_wood_gather"), 1);
    EXPECT_EQ(stored(BASE).state, MAPCELLSTATE_IDLE);
    EXPECT_FALSE(tipped("tip.mashroom_store_full"));

    // This pass sets the idle wood producing again, and the particles must end with that
    // production.
    pass();
    EXPECT_EQ(particles[BASE], "spore_drift");
    finishTimer(BASE);
    EXPECT_FALSE(particles.contains(BASE));
    tapCell(BASE);
    EXPECT_TRUE(tipped("tip.mashroom_store_full"));
    EXPECT_EQ(stored(BASE).state, MAPCELLSTATE_PRODUCED);
}

TEST_F(LandsTest, AMachineWaitsForItsMaterialAndRestsWhenHalted) {
    // One run costs 10 mushrooms, so 9 leave the machine idle, and 25 become 15 after one start.
    mgr_game.set("mushroom", 9);
    visit("mushroom_land");
    map->buildings.newBuild(PLOT, "sporemachine_1", MAPCELLSTATE_IDLE);
    pass(2);
    EXPECT_EQ(stored(PLOT).state, MAPCELLSTATE_IDLE);

    mgr_game.set("mushroom", 25);
    pass(2);
    EXPECT_THAT(events, ElementsAre("consume mushroom 10"));
    EXPECT_EQ(stored(PLOT).state, MAPCELLSTATE_PRODUCING);
    EXPECT_EQ(mgr_game.getInt("sum_sporemachine"), 1);

    // Product 2 halts the machine. It must neither start nor save on later passes, though 15
    // mushrooms would pay for another run.
    map->buildings.changeCellState(PLOT, MAPCELLSTATE_IDLE, 2);
    const double saves = saveCount();
    pass(3);
    EXPECT_EQ(saveCount(), saves);
    EXPECT_EQ(stored(PLOT).state, MAPCELLSTATE_IDLE);
    EXPECT_EQ(stored(PLOT).product, 2);
    EXPECT_EQ(mgr_game.getInt("mushroom"), 15);
}

TEST_F(LandsTest, AnItemWaitsOnItsCellWhileTheBagIsFull) {
    mgr_game.set("mushroom_land", "6_5:breed_1#5#0#0#1#1.5|");
    // Fills the bag to its capacity with another item, so the product finds no room until one
    // entry is removed.
    mgr_game.bag.saveBag(ItemList(mgr_game.bag.capacity(), {.itemId = "acorn", .amount = 1}));
    visit("mushroom_land");
    tapCell(PLOT);
    EXPECT_TRUE(tipped("tip.bag_full"));
    EXPECT_EQ(stored(PLOT).state, MAPCELLSTATE_PRODUCED);

    mgr_game.bag.removeItemByBagId(1);
    tap(*stateLayer(PLOT));
    EXPECT_EQ(mgr_game.bag.getItemAmount("mushroom_1_1"), 3);
    EXPECT_EQ(stored(PLOT).state, MAPCELLSTATE_IDLE);
}

TEST_F(LandsTest, TimersRunOnBetweenVisitsAndOpeningGivesTheReward) {
    visit("mushroom_land");
    const Amount limit = mgr_game.getInt("mushroom_max");
    map->buildings.newBuild(PLOT, "storehouse_1");
    map->buildings.changeCellState(LORRY, MAPCELLSTATE_PRODUCING);
    // Only the clock moves, without a pass of the map, so the finished state and the bar at 15 /
    // 60 = 0.25 must come from the stored times.
    clock.advance(15s);
    visit("mushroom_land");
    EXPECT_EQ(stored(PLOT).state, MAPCELLSTATE_BUILD_FINISHED);
    EXPECT_NEAR(stateLayer(LORRY)->element("sprBar").xScale, 0.25, 0.01);

    tapCell(PLOT);
    // The first tap opens the storehouse and raises the limit by 60; this second one must not
    // raise it again.
    tapCell(PLOT);
    EXPECT_EQ(mgr_game.getInt("mushroom_max"), limit + 60);
}

TEST_F(LandsTest, TheBoatIsMooredOnBothLands) {
    visit("mushroom_land");
    tapCell(cellOf("dock"));
    EXPECT_TRUE(tipped("tip.dock_hint"));
    buildAndOpen(cellOf("dock"), mgr_game.tables.buildingData.at("boat_1"));

    // The boat was built on mushroom_land only, yet both lands must show it, also after going back
    // and forth.
    for (const char* land : {"forest_land", "mushroom_land", "forest_land"}) {
        visit(land);
        EXPECT_EQ(map->renderer.terrainTable["dock"].size(), 1u);
        EXPECT_EQ(animationOn(cellOf("dock")), "boat_1");
        EXPECT_EQ(stored(cellOf("dock")).buildId, "boat_1");
        tapCell(cellOf("dock"));
        EXPECT_EQ(events.back(), "detail dock boat_1");
    }
    EXPECT_FALSE(tipped("tip.dock_hint"));
}

TEST_F(LandsTest, TapsAndSearchesFindWhatIsThere) {
    visit("mushroom_land");
    tapCell({3, 5});
    EXPECT_EQ(events.back(), "detail meadow wildmushroom_1_1");
    tapCell({6, 2});
    EXPECT_EQ(events.back(), "arena");
    tapCell({4, 8});
    EXPECT_EQ(hearDialogue(), text("talk.signpost"));

    // From the starting place the search finds the harvest first and then nothing; one step to the
    // left brings the wild mushroom at {3, 5} within reach.
    EXPECT_TRUE(map->movement.action());
    EXPECT_THAT(events, Contains("gain mushroom 12"));
    EXPECT_FALSE(map->movement.action());
    step(HexDir::Left);
    EXPECT_TRUE(map->movement.action());
    EXPECT_EQ(events.back(), "detail meadow wildmushroom_1_1");

    map->buildings.removeBuild({3, 5});
    EXPECT_FALSE(map->movement.action());
    pass(2);
    EXPECT_EQ(animationOn({3, 5}), "");
}

TEST_F(LandsTest, TheGuideMovesOnAsThePlayerDoes) {
    mgr_game.set("npc_guide", 0);
    visit("mushroom_land");
    EXPECT_EQ(hearDialogue(), text("talk.guide.welcome_1"));
    pass(2);
    EXPECT_FALSE(widgets.pop_talking.isShowing());
    EXPECT_EQ(talkTo("guide"), text("talk.guide.forage"));

    // Raising the statistics stands in for playing: the guide goes by them when it decides whether
    // to move on.
    for (const char* statistic : {"wildmushroom_gather", "wood_gather", "water"}) {
        mgr_game.sum(statistic);
    }
    tapCell(GUIDE);
    pass();
    EXPECT_EQ(hearDialogue(), text("talk.guide.deliver_1"));
    pass(2);
    EXPECT_FALSE(widgets.pop_talking.isShowing()) << "a step that waits speaks up only once";

    mgr_game.sum("match_victory");
    mgr_game.sum("build");
    // A new visit lets the guide speak without being tapped, as it did at the start.
    visit("mushroom_land");
    EXPECT_EQ(hearDialogue(), text("talk.guide.upgrade_1"));
    map->buildings.upgradeBuild(BASE);
    EXPECT_EQ(talkTo("guide"), text("talk.guide.spores"));

    for (const char* statistic :
         {"sporemachine", "breed", "sporeling", "museum_donate", "rare_mushroom_total"}) {
        mgr_game.sum(statistic, 3);
    }
    EXPECT_EQ(talkTo("guide"), text("talk.guide.arena_1"));
    EXPECT_EQ(talkTo("guide"), text("talk.guide.hut"));
    map->buildings.newBuild(PLOT, "goblinhut_1");
    EXPECT_EQ(talkTo("guide"), text("talk.guide.farewell_1"));
    EXPECT_EQ(mgr_game.getInt("npc_guide"), GUIDE_FAREWELL);
}

TEST_F(LandsTest, TheAppraiserAndTheGoblinHandOverTheirQuests) {
    visit("mushroom_land");
    EXPECT_EQ(talkTo("appraiser"), text("talk.appraiser.hello_1"));
    // The first talk only greets; the second hands over the quest.
    EXPECT_FALSE(quest);
    talkTo("appraiser");
    ASSERT_EQ(events.back(), "appraisal");
    EXPECT_THAT(quest->_request, ElementsAre("mystery_cap"));
    EXPECT_THAT(quest->_response, ElementsAre("mushroom_1_5", "mushroom_1_6"));
    EXPECT_EQ(std::tie(quest->npc, quest->portrait, quest->next_step),
              std::tuple("appraiser", "appraiser", 17));

    talkTo("goblin");
    talkTo("goblin");
    ASSERT_EQ(events.back(), "exchange");
    EXPECT_EQ(quest->_request.size(), 8u);
    // Storing the step that the quest names stands in for completing it: the next visit opens with
    // thanks, and the talk after that brings another quest.
    mgr_game.set("npc_goblin", quest->next_step);
    visit("mushroom_land");
    EXPECT_EQ(hearDialogue(), text("talk.goblin.thanks"));
    talkTo("goblin");
    EXPECT_THAT(quest->_response, ElementsAre("mushroom_4_6"));
}

}  // namespace
}  // namespace velmora
