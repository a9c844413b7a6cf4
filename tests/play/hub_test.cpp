/*
 * Plays the hub: the land with its buildings, moving over it, picking, placing, upgrading,
 * finishing early and travelling. Tests drive it mostly by taps, call it directly where a tap
 * would do too much, and check both the labels on screen and the stored records. Screens that the
 * hub opens can be replaced by probes, which keep the parameters handed to them. Later tests give
 * it damaged, empty or unknown saved values and check that it still opens.
 */
#include "support/hub_test.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Cells of the home land with known contents at the start: LORRY is not a free plot, FAR_PLOT is
// one, and the two wild cells hold mushrooms that can be picked.
constexpr CellPos LORRY{4, 6};
constexpr CellPos FAR_PLOT{3, 3};
constexpr CellPos WILD_RED{3, 5};
constexpr CellPos WILD_BLUE{7, 5};

/// Stands in for a screen that the hub opens, and shows what it was given.
struct Probe : Scene {
    using Scene::params;
    using Scene::Scene;
};

struct HubPlay : HubTest {
    Amount amountOf(std::string_view property) { return mgr_game().getInt(property); }

    void probe(std::initializer_list<const char*> screens) {
        // Defines the names anew, so it must run before the hub opens one of these screens. The
        // probe has no content of its own and merely keeps its parameters.
        for (const char* name : screens) {
            scenes().define(name, [](Group& parent) -> Scene& { return parent.add<Probe>(); });
        }
    }

    template <typename Params>
    Params paramsOf(Scene* screen) {
        // A missing screen or parameters of another type end in an exception that fails the test.
        // The result is a copy, so it stays valid after the screen has closed.
        const Params* given = screen ? dynamic_cast<Probe&>(*screen).params<Params>() : nullptr;
        if (!given) throw std::runtime_error("no such parameters were handed over");
        return *given;
    }

    /// Selects a building without the tap that would also use it.
    void select(CellPos cell) {
        hub().map()->selection.setSelected(cell);
        settle();
    }

    void place(const std::string& buildId, CellPos cell) {
        // Calls the hub directly and so skips the build list. The price is still taken, by btnOK.
        hub().startABuild(buildId);
        settle();
        tapCell(cell);
        press("btnOK");
    }

    void sail(CellPos dock, std::string_view button) {
        tapCell(dock);
        ASSERT_TRUE(reaches("pop_travel"));
        driver().tap(button);
        ASSERT_TRUE(reaches("scn_map"));
        settle();
    }

    std::ptrdiff_t countOf(std::string_view land, std::string_view buildId) {
        // Counts in the records of the named land, independent of what is drawn.
        return std::ranges::count_if(mgr_game().buildings.getMapSettings(land),
                                     [&](const auto& cell) { return cell.second.buildId == buildId; });
    }
};

TEST_F(HubPlay, OnAWideScreenTheGuidesWordsCoverTheButtonsBeneathThem) {
    options.app.screenPixels = {768, 1024};
    open("scn_beginning");
    press("btnSkip");
    ASSERT_TRUE(reaches("scn_map"));
    ASSERT_TRUE(driver().waitUntil([this] { return isShown("sprBox"); }));
    const Rect box = driver().element("sprBox").contentBounds();
    for (const char* id : {"btnMoveLeft", "btnBag", "btnBuild"}) {
        for (const DisplayObject* button : driver().elements(id)) {
            const Rect bounds = button->contentBounds();
            // A button fails if it overlaps the box and sticks out to the left or right. With a
            // box from 100 to 600, one from 80 to 140 fails and one from 120 to 180 passes.
            // Sticking out above or below is allowed.
            const bool beside =
                !bounds.intersected(box).isEmpty() && (bounds.x < box.x || bounds.right() > box.right());
            EXPECT_FALSE(beside) << id;
        }
    }
}

// One long session, whose steps build on each other: the first pick, the guide, the magic wood, a
// lorry, a boat, the second land and the return after two hours. Amounts are carried from step to
// step, so a changed price or yield shows up further down.
TEST_F(HubPlay, ANewPlayerTendsBothLandsAndFindsEverythingAgain) {
    giftsUsedUp();
    scenes().go("scn_map");
    settle();
    EXPECT_TRUE(hearOut());
    EXPECT_FALSE(isShown("lblMushroom"));

    tapCell(WILD_RED);
    const Amount picked = amountOf("mushroom");
    EXPECT_THAT(picked, AllOf(Ge(2), Le(3)));
    EXPECT_EQ(buildingAt(WILD_RED).buildId, "");
    tapCell(HOME_GUIDE);
    EXPECT_TRUE(hearOut());
    EXPECT_EQ(amountOf("npc_guide"), 3);

    press("sprIcon");  // The bubble over the magic wood.
    wait(2s);
    // The wood adds 12 to the two or three just picked, so the label reads 14/60 or 15/60.
    EXPECT_EQ(textOf("lblMushroom"), fmt::format("{}/60", picked + 12));
    const MapItemRecord growing = buildingAt(HOME_BASE);
    EXPECT_EQ(growing.state, MAPCELLSTATE_PRODUCING);
    EXPECT_TRUE(isShown("layerWaterHint"));
    press("btnWater");
    EXPECT_EQ(buildingAt(HOME_BASE).endtime, growing.endtime - 1);
    EXPECT_EQ(textOf("lblCaption"), "-1sec");
    EXPECT_FALSE(isShown("layerWaterHint"));

    const Point centre = faceOf(HOME_BASE);
    press("btnMoveRightBottom");
    // Moving one step must put the neighbouring cell exactly where the base was, so the window
    // moves by whole cells.
    EXPECT_EQ(faceOf({5, 6}), centre);
    driver().drag(centre, centre + Point{-40, 30});
    // The land follows the pointer by the same distance, apart from rounding.
    EXPECT_LT((faceOf({5, 6}) - centre - Point{-40, 30}).length(), 0.01);

    place("lorry_1", HOME_PLOT);
    EXPECT_EQ(textOf("lblCoin"), "$0");
    EXPECT_EQ(textOf("lblBuildCount"), "1");
    skip(10s);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_BUILD_FINISHED);
    tapCell(HOME_PLOT);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);

    // Pays for the boat now and for a second lorry at 100 later, which together bring the coins
    // back to $0.
    mgr_game().set("coin", 2600);
    place("boat_1", HOME_DOCK);
    skip(300s);
    tapCell(HOME_DOCK);
    sail(HOME_DOCK, "btnForestLand");
    EXPECT_EQ(hub().map()->mapName, "forest_land");
    EXPECT_EQ(buildingAt(HOME_BASE).state, MAPCELLSTATE_PRODUCING);
    // A newly planned mushroom is due within 16 seconds, so one must have grown by then.
    skip(16s);
    EXPECT_EQ(countOf("forest_land", "wildmushroom_2_1"), 1);
    sail(FOREST_DOCK, "btnMushroomland");
    place("lorry_1", FAR_PLOT);
    EXPECT_EQ(buildingAt(FAR_PLOT).buildId, "lorry_1");

    quit(2h);
    scenes().go("scn_map");
    settle();
    // The talk already heard must not come again after the restart, and the amounts and both lands
    // must be as they were left, moved on by two hours.
    EXPECT_FALSE(hearOut());
    EXPECT_EQ(textOf("lblCoin"), "$0");
    EXPECT_EQ(textOf("lblMushroom"), fmt::format("{}/60", picked + 12));
    EXPECT_EQ(buildingAt(HOME_BASE).state, MAPCELLSTATE_PRODUCED);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);
    EXPECT_EQ(buildingAt(FAR_PLOT).state, MAPCELLSTATE_BUILD_FINISHED);
    EXPECT_EQ(buildingAt(HOME_DOCK).buildId, "boat_1");
}

TEST_F(HubPlay, AWonBoardStartsItsProductionEvenIfTheGameClosesDuringTheFade) {
    openHubWith(HOME_PLOT, "breed_1");
    // Quits while the fade is still running. The change must therefore be stored when the move to
    // the hub is asked for, not when the fade has ended.
    scenes().go("scn_map", fade(300ms),
                MapEntryParams{MapEntryParams::Action::ChangeState, HOME_PLOT, MAPCELLSTATE_PRODUCING, 2});
    quit();
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCING);
    EXPECT_EQ(buildingAt(HOME_PLOT).product, 2);
}

TEST_F(HubPlay, FinishingCostsAGemForEveryTwoMinutesAndIsPaidOnce) {
    openHubWith(HOME_BASE, "magicwood_7", MAPCELLSTATE_BUILDING);
    select(HOME_BASE);
    EXPECT_EQ(textOf("lblGemAmount"), "x90");
    press("btnFinish");
    EXPECT_TRUE(sawTip("tip.no_enough_gem"));
    EXPECT_EQ(buildingAt(HOME_BASE).state, MAPCELLSTATE_BUILDING);

    mgr_game().set("gem", 1200);
    // A minute lowers the price from 90 to 89, so 1200 becomes 1,111. The press after the quick
    // tap finds the button still shown but must not be charged.
    skip(60s);
    driver().tap("btnFinish");
    ASSERT_TRUE(isShown("btnFinish"));
    press("btnFinish");
    EXPECT_EQ(buildingAt(HOME_BASE).state, MAPCELLSTATE_BUILD_FINISHED);
    EXPECT_EQ(textOf("lblGem"), "1,111");
    EXPECT_FALSE(isShown("btnFinish"));
}

TEST_F(HubPlay, TheLastFiveSecondsAreNotForSale) {
    openHubWith(LORRY, "lorry_1", MAPCELLSTATE_PRODUCING);
    select(LORRY);
    // changeCellEndTime takes a difference, not a time. With the clock at 1000 and an end at 1040,
    // leave(5) passes 1005 - 1040 = -35.
    const auto leave = [this](Epoch seconds) {
        hub().map()->buildings.changeCellEndTime(LORRY,
                                                 driver().clock.now() + seconds - buildingAt(LORRY).endtime);
        wait(200ms);
    };
    // Waits for the clock to enter a new second, so that the two short waits of 200 ms do not
    // cross the next one and turn 6 seconds into 5.
    driver().waitUntil([this, second = driver().clock.now()] { return driver().clock.now() > second; });
    leave(5);
    EXPECT_FALSE(isShown("btnFinish"));
    leave(6);
    EXPECT_EQ(textOf("lblTimeleft"), "6s");
    press("btnFinish");
    EXPECT_EQ(buildingAt(LORRY).state, MAPCELLSTATE_PRODUCED);
    EXPECT_EQ(amountOf("gem"), 9);
}

TEST_F(HubPlay, PlacingTakesOnlyAFreePlotAndCancellingCostsNothing) {
    openHub();
    hub().startABuild("lorry_1");
    driver().tapAt(faceOf({4, 5}));  // Grass, before the map has dimmed it.
    tapCell(LORRY);
    EXPECT_TRUE(sawTip("tip.not_a_blank_place"));
    EXPECT_FALSE(isShown("btnOK"));
    EXPECT_FALSE(isEnabled("btnBag"));

    tapCell(HOME_PLOT);
    EXPECT_TRUE(isEnabled("btnOK"));
    press("btnCancel");
    EXPECT_TRUE(isEnabled("btnBag") && isEnabled("btnBuild"));
    // Cancelling must also clear what placing had hung on the plot, not just leave the record
    // empty.
    EXPECT_EQ(hub().map()->renderer.attachmentsOf(HOME_PLOT).numChildren(), 0);
    EXPECT_EQ(buildingAt(HOME_PLOT).buildId, "");
    EXPECT_EQ(amountOf("coin"), 100);
}

TEST_F(HubPlay, UpgradingALevelThatWasNeverOpenedStillGivesItsReward) {
    openHubWith(HOME_PLOT, "storehouse_1", MAPCELLSTATE_BUILD_FINISHED);
    mgr_game().set("coin", 900);
    // Calls the upgrade directly, since a tap would first open the finished building and give its
    // reward by the usual way.
    hub().upgradeBuild(HOME_PLOT);
    EXPECT_EQ(buildingAt(HOME_PLOT).buildId, "storehouse_2");
    EXPECT_EQ(amountOf("mushroom_max"), 120);
}

TEST_F(HubPlay, AMouseThatLeavesTheWindowLeavesTheLandAtItsEdge) {
    openHub();
    const Point grabbed = faceOf(HOME_PLOT);
    driver().drag(grabbed, grabbed + Point{-2000, 0});
    // The pointer travels 2000 units, but the land stops when the plot's middle reaches the left
    // edge.
    EXPECT_NEAR(faceOf(HOME_PLOT).x, 0, 0.01);
}

TEST_F(HubPlay, OnlyNewBuildingsCountAndTheTopLevelIsNotCharged) {
    openHub();
    mgr_game().set("coin", 1000);
    mgr_game().set("gem", 25);
    hub().upgradeBuild(HOME_BASE);
    EXPECT_EQ(buildingAt(HOME_BASE).buildId, "magicwood_2");
    place("lib_1", HOME_PLOT);
    hub().upgradeBuild(HOME_PLOT);
    EXPECT_TRUE(sawTip("tip.cannot_upgrade_higher"));
    // The wood's upgrade takes 250 coins and the library 20 gems. The refused upgrade takes
    // neither, and sum_build counts the library but not the upgraded wood.
    EXPECT_EQ(textOf("lblCoin"), "$750");
    EXPECT_EQ(textOf("lblGem"), "5");
    EXPECT_EQ(amountOf("sum_build"), 1);
}

TEST_F(HubPlay, PickingGrowsWithTheMagicWoodAndStopsAtAFullStore) {
    mgr_game().set("mushroom", 55);
    openHubWith(HOME_BASE, "magicwood_3");
    press("btnMoveLeft");
    press("btnCenter");
    EXPECT_EQ(amountOf("mushroom"), 60);
    // A level 3 wood multiplies a pick of two or three by 3. The total counts the whole 6 or 9,
    // although only five fit between 55 and the limit of 60.
    EXPECT_THAT(amountOf("sum_mushroom_total"), testing::AnyOf(6, 9));
    press("btnCenter");
    EXPECT_TRUE(sawTip("tip.search_not_found"));

    tapCell(WILD_BLUE);
    EXPECT_TRUE(sawTip("tip.mashroom_store_full"));
    // With the store full the mushroom stays on the land, so the player can come back for it.
    EXPECT_EQ(buildingAt(WILD_BLUE).buildId, "wildmushroom_1_2");
    EXPECT_EQ(amountOf("sum_wildmushroom_gather"), 2);
    EXPECT_FALSE(isShown("layerDetail"));
}

TEST_F(HubPlay, AnOverduePlanBringsUpMoreMushrooms) {
    const std::string property = "mushroom_land_resource_plan";
    for (const auto& [overdue, expected] : {std::pair{-5, 0}, {1, 1}, {47, 3}, {200, 5}}) {
        const Epoch now = driver().clock.now();
        // Emptying the land first makes the count below come from this case alone.
        mgr_game().set("mushroom_land", "");
        mgr_game().set(property, fmt::format("src:wildmushroom_1_3|t:{}|", now - overdue));
        openHub();
        EXPECT_EQ(countOf("mushroom_land", "wildmushroom_1_3"), expected) << overdue;
        const Epoch due = mgr_game().properties.getTable(property)["t"].toInt64();
        // A plan that is not yet due keeps its time, 5 seconds ahead. One that has brought up
        // mushrooms gets a new time, 8 to 16 seconds ahead.
        EXPECT_THAT(due - now, AllOf(Ge(expected ? 8 : 5), Le(16))) << overdue;
    }
}

TEST_F(HubPlay, EachBuildingLeadsToItsOverlayOrSaysWhyNot) {
    struct Case {
        const char* buildId;
        CellState state;
        std::string result;
    };
    // Probes take the place of the four overlays, so the test sees which one opens and with what,
    // without needing their content.
    probe({"pop_build_production", "pop_build_detail_productselect", "pop_build_sporeling_production",
           "pop_build_detail"});
    for (const auto& [buildId, state, result] : std::initializer_list<Case>{
             {"lorry_2", MAPCELLSTATE_IDLE, "pop_build_production"},
             {"lorry_2", MAPCELLSTATE_PRODUCING, "tip.building_is_delivering"},
             {"lorry_2", MAPCELLSTATE_PRODUCED, "tip.building_is_busy"},
             {"breed_1", MAPCELLSTATE_PRODUCING, "tip.building_is_breeding"},
             {"automat_1", MAPCELLSTATE_PRODUCING, "pop_build_detail_productselect"},
             {"sporemachine_1", MAPCELLSTATE_BUILDING, "tip.building_is_building"},
             {"spawningpool_1", MAPCELLSTATE_PRODUCING, "tip.building_is_busy"},
             {"spawningpool_1", MAPCELLSTATE_PRODUCED, "pop_build_sporeling_production"},
             {"museum_3", MAPCELLSTATE_IDLE, "pop_build_detail"}}) {
        SCOPED_TRACE(buildId + (" " + result));
        openHubWith(HOME_PLOT, buildId, state);
        select(HOME_PLOT);
        press("btnDetail");
        if (result.starts_with("tip.")) {
            EXPECT_TRUE(sawTip(result));
            EXPECT_EQ(scenes().overlayName(), "");
            // A refusal shows a tip and opens no overlay, so there are no parameters to compare.
            continue;
        }
        EXPECT_EQ(scenes().overlayName(), result);
        const auto given = paramsOf<BuildingOverlayParams>(scenes().overlay());
        EXPECT_EQ(std::tie(given.terrain, given.mapRec.buildId, given.cell),
                  std::tuple(std::string("plot"), std::string(buildId), HOME_PLOT));
    }
}

TEST_F(HubPlay, TheMuseumTheArenaAndTheGoblinOpenTheirScreens) {
    probe({"pop_museum", "pop_arena", "scn_goblin_exchange"});
    openHubWith(HOME_PLOT, "museum_3");
    tapCell(HOME_PLOT);
    EXPECT_EQ(paramsOf<MuseumParams>(scenes().overlay()).level, 3);

    // The arena needs a living sporeling. Without one it answers with a message, and after one has
    // been created the same tap opens it.
    openHub();
    tapCell(HOME_ARENA);
    EXPECT_THAT(textOf("lblMsg"), testing::HasSubstr("living sporeling"));
    mgr_game().sporeling.create({}, {"mushroom_1_1", "mushroom_1_2", "mushroom_1_3"});
    openHub();
    tapCell(HOME_ARENA);
    EXPECT_EQ(scenes().overlayName(), "pop_arena");
    // Asks for the arena by way of the hub's entry parameters, as a screen that leads back to it
    // can.
    scenes().go("scn_map", fade(300ms), MapEntryParams{MapEntryParams::Action::OpenArena});
    EXPECT_TRUE(reaches("pop_arena"));

    mgr_game().set("npc_goblin", 12);
    openHub();
    tapCell(HOME_GOBLIN);
    hearOut();
    EXPECT_EQ(paramsOf<TradeParams>(scenes().current()).questData.npc, "goblin");
}

TEST_F(HubPlay, AnItemGoesIntoTheBagWhichOpensOverTheLand) {
    openHubWith(HOME_PLOT, "sporemachine_1", MAPCELLSTATE_PRODUCED);
    tapCell(HOME_PLOT);
    EXPECT_GT(mgr_game().bag.getItemAmount("spore_1"), 0);

    press("btnBag");
    // While the bag is open, a tap at the base must not reach the land beneath, so its product
    // stays uncollected until the bag is closed.
    tapCell(HOME_BASE);
    EXPECT_EQ(buildingAt(HOME_BASE).state, MAPCELLSTATE_PRODUCED);
    press("btnClose");
    tapCell(HOME_BASE);
    EXPECT_EQ(buildingAt(HOME_BASE).state, MAPCELLSTATE_PRODUCING);
}

TEST_F(HubPlay, AProducedBubbleShowsWhatItsBuildingWillGive) {
    struct Bubble {
        CellPos cell;
        const char* buildId;
        int product;
        const char* icon;
        const char* amount;
    };
    const Bubble bubbles[] = {{HOME_PLOT, "automat_1", 1, "state_coin", "200"},
                              {HOME_PLOT, "automat_1", 2, "state_item", "1"},
                              {HOME_BASE, "magicwood_1", 1, "state_mushroom", "12"}};
    for (const auto& [cell, buildId, product, icon, amount] : bubbles) {
        SCOPED_TRACE(icon);
        // The wanted product is stored after the building has been put there and before the hub
        // opens, so the bubble is drawn from it.
        putBuilding(Services(app().widgets), cell, buildId, MAPCELLSTATE_PRODUCED);
        storeProduct(cell, product);
        openHub();

        auto* bubble = dynamic_cast<TuiObject*>(hub().map()->renderer.attachmentsOf(cell).find(
            [](DisplayObject& object) { return dynamic_cast<TuiObject*>(&object); }));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->label("lblAmount").getText(), amount);
        // Two pictures count as the same if they show the same area of the same texture, because
        // several icons can share one texture.
        const Picture& shown = bubble->image("sprIcon").obj_bg.picture();
        const Picture wanted = app().core.mgr_res.picture("images/hub_.jsn", icon);
        EXPECT_TRUE(shown.texture == wanted.texture && shown.area == wanted.area) << "another picture";
    }
}

TEST_F(HubPlay, ADamagedSaveStillOpensTheHub) {
    // Each value is damaged in its own way, and the hub copes: -7 gems show as 7, the window
    // returns to the base, and an unreadable plan is replaced by one with a source.
    mgr_game().set("gem", -7);
    mgr_game().set("map_pos_x", 99);
    mgr_game().set("water_level", 99);
    mgr_game().set("mushroom_land_resource_plan", "nonsense");
    openHubWith(HOME_BASE, "magicwood_8", MAPCELLSTATE_PRODUCING);
    EXPECT_EQ(textOf("lblGem"), "7");
    EXPECT_EQ(hub().map()->window.pos(), HOME_BASE);
    EXPECT_TRUE(mgr_game().properties.getTable("mushroom_land_resource_plan").contains("src"));
    press("btnWater");
    EXPECT_EQ(textOf("lblCaption"), "-15sec");
}

TEST_F(HubPlay, VisitsLeaveNothingBehind) {
    openHubWith(HOME_BASE, "magicwood_8", MAPCELLSTATE_PRODUCING);
    app().core.TEST_MODE = true;
    const auto visit = [this] {
        // The growth is planned far in the future, so no mushroom appears in one visit and not in
        // the other, which would make the counts differ.
        mgr_game().set("mushroom_land_resource_plan", "src:wildmushroom_1_1|t:9000000000|");
        scenes().go("scn_goto", fade(300ms), GotoParams{.next = "scn_map"});
        reaches("scn_map");
        settle();
        press("btnWater");
        scenes().clear();
        wait(5s);
        return driver().state()["live"];
    };
    const auto first = visit();
    // The first visit may create what is kept for good, so it is the second that is compared with
    // it. Equal counts mean that nothing more piles up.
    EXPECT_EQ(visit(), first);
    EXPECT_EQ(amountOf("coin"), 2'000'100);
}

TEST(HubWithoutALand, IgnoresItsButtons) {
    // The folder and the stream are declared before the driver, so they are destroyed after it and
    // outlast its use of them.
    const ScratchFolder data;
    std::ostringstream console;
    Driver driver({.data = data.path(), .console = &console});
    // No dungeon has been made.
    driver.app.mgr_game.set("map", std::string(MapFile::DUNGEON));
    driver.app.screens.open("scn_map");
    driver.wait(1s);
    driver.tap("btnWater");
    driver.tap("btnMoveLeft");
    Services(driver.app.widgets).refreshHub();
    // The buttons were tapped without a land behind them, so no watering may be counted. The land
    // that could not be found is noted as missing.
    EXPECT_EQ(driver.app.mgr_game.getInt("sum_water"), 0);
    EXPECT_THAT(driver.app.engine.missing.all(), testing::Contains("map: $dungeon"));
}

TEST_F(HubPlay, ASaveThatNamesNoLandOpensTheHomeLand) {
    mgr_game().set("map", "atlantis");
    scenes().go("scn_map");
    settle();
    ASSERT_NE(hub().map(), nullptr);
    EXPECT_EQ(hub().map()->mapName, "mushroom_land");
    // The name is corrected in the saved property too, not just in the map shown.
    EXPECT_EQ(mgr_game().getString("map"), "mushroom_land");
    EXPECT_TRUE(hearOut());
}

}  // namespace
}  // namespace velmora
