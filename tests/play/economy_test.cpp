/*
 * Plays the game's economy through its own screens: what a building, an upgrade, a production run,
 * a gift or a rise of the water costs and gives. A test sets properties or bag slots, opens the
 * hub or a scene, presses named buttons, and then reads the amounts held and the record of the
 * building's cell. Amounts often sit at an exact price or one below it, so that a wrong comparison
 * or a second charge shows in the balance. Quick taps and closing the game check that a payment
 * and what it buys stay together. Two parameterized fixtures at the end measure lists and cards on
 * several screen shapes.
 */
#include "play/board_player.h"
#include "support/hub_test.h"
#include "support/label_fit.h"
#include "support/viewers.h"
#include "ui/list_view.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct Economy : HubTest {
    /// Taps an idle building on the home land, which opens its overlay.
    void visit(const std::string& buildId, CellState state = MAPCELLSTATE_IDLE) {
        // The building is put on the home plot before the tap, because the tap acts on whatever
        // the cell then holds.
        openHubWith(HOME_PLOT, buildId, state);
        tapCell(HOME_PLOT);
    }
    /// Shows an overlay over the hub for any building, or for one that is not there.
    void showFor(const std::string& overlay, const std::string& buildId, int product = 1) {
        // The overlay gets a record made up here instead of the one on the map, so the building it
        // describes may differ from the one standing at HOME_PLOT, or have an empty id.
        scenes().showOverlay(
            overlay, {},
            BuildingOverlayParams{.mapRec = {.buildId = buildId, .product = product}, .cell = HOME_PLOT});
    }
    // Coins, mushrooms and the water level are read through the bag as well as real items, so one
    // helper serves all the balances in these tests.
    Amount held(std::string_view id) { return mgr_game().bag.getItemAmount(id); }
};

// Follows one lorry from purchase to income. Its 100 coins buy it, 20 mushrooms pay for the board,
// and 60 seconds after the gift scene is left a tap brings 160 coins.
TEST_F(Economy, ALorryIsBuiltSentOffByAWonBoardAndBringsCoins) {
    giftsUsedUp();
    mgr_game().set("mushroom", 20);
    openHub();
    press("btnBuild");
    ASSERT_EQ(textOf("lblName", 1), "Lorry");
    press("btnBuild", 2);  // The first is the hub's.
    // Choosing the lorry in the list is not yet the purchase: the 100 coins are still there, and
    // they go when the placement is confirmed with btnOK.
    EXPECT_EQ(held("coin"), 100);
    tapCell(HOME_PLOT);
    press("btnOK");
    EXPECT_EQ(held("coin"), 0);
    skip(10s);
    tapCell(HOME_PLOT);
    hearOut();

    tapCell(HOME_PLOT);
    press("btnProduct");
    ASSERT_TRUE(reaches("pop_match_goal"));
    EXPECT_EQ(held("mushroom"), 0);
    BoardPlayer player(driver());
    player.start();
    ASSERT_TRUE(player.playForGoals());
    EXPECT_TRUE(mgr_game().getBool("match_tutorial"));
    EXPECT_TRUE(mgr_game().getBool("bomb_tutorial"));

    ASSERT_TRUE(reaches("scn_match_succ"));
    // Counted before the box is opened, so that the difference proves that the gift took exactly
    // one slot.
    const int freeSlots = mgr_game().bag.getBagFreeSpace().free;
    press("btnOpenbox");
    press("btnClaim");
    EXPECT_EQ(mgr_game().bag.getBagFreeSpace().free, freeSlots - 1);
    // Claiming the gift does not start the delivery. The lorry stays idle until btnOK leaves the
    // scene.
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);
    press("btnOK");
    hearOut();

    // The run is looked at on both sides of its end: still producing after 55 seconds, ready to be
    // collected after five more.
    skip(55s);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCING);
    skip(5s);
    tapCell(HOME_PLOT);
    EXPECT_EQ(held("coin"), 160);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);
}

// With 99 coins against a price of 100 the purchase is refused by a single coin, and the list
// stays open so that the player can choose again.
TEST_F(Economy, TheBuildListRefusesWhatIsTooDearAndSaysWhenItIsEmpty) {
    mgr_game().set("coin", 99);
    openHub();
    press("btnBuild");
    EXPECT_EQ(textOf("lblPrice", 1), "100");
    EXPECT_EQ(textOf("lblDuration", 1), "10s");
    EXPECT_FALSE(isShown("lblEmpty"));
    press("btnBuild", 2);
    EXPECT_TRUE(sawTip("tip.no_enough_coin"));
    EXPECT_EQ(scenes().overlayName(), "pop_build");

    // With the magic wood itself under construction at level 2 the list has no row to offer, so
    // the empty text appears and the current level is still named.
    openHubWith(HOME_BASE, "magicwood_2", MAPCELLSTATE_BUILDING);
    press("btnBuild");
    EXPECT_TRUE(isShown("lblEmpty"));
    EXPECT_THAT(textOf("lblCurrentLevel"), HasSubstr("2"));
}

TEST_F(Economy, TheBuildListScrollsToItsLastRowWhichCostsGems) {
    // One gem short of the library's price of 20. The balance is raised to exactly 20 further
    // down, while the list is still open.
    mgr_game().set("gem", 19);
    openHubWith(HOME_BASE, "magicwood_8");
    press("btnBuild");
    EXPECT_THAT(overflowingLabels(*scenes().overlay()), IsEmpty());
    // Five swipes, each 300 units upwards, are meant to be more than the list needs, so the test
    // does not depend on its exact length.
    for (int swipe = 0; swipe < 5; ++swipe) {
        driver().drag({192, 520}, {192, 220});
    }
    wait(2s);
    // Read without a number, the label is the last row's, and the press below likewise reaches
    // that row's button and not the hub's btnBuild.
    ASSERT_EQ(textOf("lblName"), "Library");
    press("btnBuild");
    EXPECT_TRUE(sawTip("tip.no_enough_gem"));

    mgr_game().set("gem", 20);
    press("btnBuild");
    EXPECT_EQ(scenes().overlayName(), "");
    // btnCancel belongs to the hub while a building is being placed, so seeing it means that the
    // list has handed the library over to the land.
    EXPECT_TRUE(isShown("btnCancel"));
}

// The upgrade costs 3000 coins and two of the item. Slot 1 holds one and slot 2 holds four, so
// slot 1 alone cannot pay, and 5 - 2 = 3 must remain over both slots.
TEST_F(Economy, AnUpgradeTakesItsExactPriceAndItsItemsFromSeveralSlots) {
    mgr_game().bag.addItemToBag(1, "mushroom_1_1", 1);
    mgr_game().bag.addItemToBag(2, "mushroom_1_1", 4);
    mgr_game().set("coin", 2999);
    visit("lorry_2");
    EXPECT_FALSE(isShown("btnUpgrade"));
    press("btnPageUpgrade");
    EXPECT_FALSE(isShown("btnProduct"));
    press("btnUpgrade");
    EXPECT_TRUE(sawTip("tip.no_enough_coin"));
    // A refusal for lack of coins must leave the items alone too, or the player would lose part of
    // the price for nothing.
    EXPECT_EQ(held("mushroom_1_1"), 5);

    mgr_game().set("coin", 3000);
    // The first tap is not waited out, so the second follows at once, as in a double tap. The
    // coins would not show a second charge, since they are already at 0, but the items would drop
    // from 3 to 1.
    driver().tap("btnUpgrade");
    press("btnUpgrade");
    EXPECT_EQ(scenes().overlayName(), "");
    // Quitting first makes the checks below read what outlasts the close, not just what the open
    // screen believed.
    quit();
    EXPECT_EQ(held("coin"), 0);
    EXPECT_EQ(held("mushroom_1_1"), 3);
    // The record takes the new level's id as soon as the upgrade is paid, and the BUILDING state
    // tells that it is not finished.
    EXPECT_EQ(buildingAt(HOME_PLOT).buildId, "lorry_3");
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_BUILDING);
}

// The page was filled while two items were held. One is taken behind its back, so the press has to
// count again. With one of two left it must refuse and keep both the 3000 coins and the remaining
// item.
TEST_F(Economy, NoUpgradeStartsWhenItsItemsHaveGoneSinceThePageWasFilled) {
    mgr_game().bag.addItemToBag(1, "mushroom_1_1", 2);
    mgr_game().set("coin", 3000);
    visit("lorry_2");
    press("btnPageUpgrade");
    mgr_game().bag.take("mushroom_1_1", 1);
    press("btnUpgrade");
    EXPECT_TRUE(sawTip("tip.no_enough_material"));
    EXPECT_EQ(held("coin"), 3000);
    EXPECT_EQ(held("mushroom_1_1"), 1);
    EXPECT_EQ(buildingAt(HOME_PLOT).buildId, "lorry_2");
}

TEST_F(Economy, OnlyTheLibraryLeadsToResearch) {
    // The storehouse opens the same kind of detail overlay without the research button. The ASSERT
    // makes sure that the overlay is there, since a button is also not shown when nothing has
    // opened.
    visit("storehouse_1");
    ASSERT_EQ(scenes().overlayName(), "pop_build_detail");
    EXPECT_FALSE(isShown("btnTechTree"));

    visit("lib_1");
    press("btnTechTree");
    ASSERT_TRUE(reaches("scn_research"));
    press("btnQuit");
    EXPECT_TRUE(reaches("scn_map"));
}

// The lorry has three cards and opens at 3/3. Next wraps from 3 to 1, and two steps back go from 1
// over 3 to 2. Card 3 is beyond 130 mushrooms, while card 2 costs 60.
TEST_F(Economy, TheCardsStartAtTheLastAndWrapAndTheOneShownIsPaidOnce) {
    mgr_game().set("mushroom", 130);
    visit("lorry_3");
    EXPECT_EQ(textOf("lblPages"), "3/3");
    press("btnProduct");
    EXPECT_TRUE(sawTip("tip.no_enough_material"));
    press("btnNextProduction");
    EXPECT_EQ(textOf("lblPages"), "1/3");
    press("btnPreProduction");
    press("btnPreProduction");
    EXPECT_EQ(textOf("lblPages"), "2/3");
    EXPECT_EQ(textOf("lblCD"), "4m");

    // These taps come without a pause between them: a double tap on the product, then an attempt
    // to turn the card, then one to close. The board must stay that of card 2 and be paid once, so
    // 130 - 60 = 70. A second payment would leave 10.
    for (const char* id : {"btnProduct", "btnProduct", "btnNextProduction", "btnClose"}) {
        driver().tap(id);
    }
    ASSERT_TRUE(reaches("pop_match_goal"));
    EXPECT_EQ(held("mushroom"), 70);
    const MatchRec board = BoardPlayer(driver()).board().options;
    // The board carries the cell and the production with it, because the won board must later
    // start that same run on that same building.
    EXPECT_EQ((CellPos{board.x, board.y}), HOME_PLOT);
    EXPECT_EQ(board.productionIdx, 2);
    EXPECT_EQ(board.productionId, "deliver_2");
}

TEST_F(Economy, ABoardAndItsMaterialGoTogetherOrNotAtAll) {
    mgr_game().set("mushroom", 20);
    visit("lorry_1");
    press("btnProduct");
    mgr_game().set("mushroom", 19);  // As a machine may, while the material flies.
    // The press was accepted at 20 mushrooms, but the price is checked again when it is taken.
    // With 19 there is no board and nothing is taken.
    EXPECT_FALSE(reaches("scn_match3", 3s));
    EXPECT_TRUE(sawTip("tip.no_enough_material"));
    EXPECT_EQ(held("mushroom"), 19);

    mgr_game().set("mushroom", 20);
    press("btnProduct");
    // The disabled button shows that the press was accepted. Quitting at this moment, before the
    // board has opened, must leave all 20 mushrooms, since they go only together with the board.
    EXPECT_FALSE(isEnabled("btnProduct"));
    quit();
    EXPECT_EQ(held("mushroom"), 20);
}

TEST_F(Economy, AProductionWithoutABoardIsLoggedAndCostsNothing) {
    mgr_game().set("mushroom", 20);
    openHubWith(HOME_PLOT, "lorry_1");
    // The lorry stands on the land, but the overlay is told of a spore machine, whose productions
    // have no board. This reaches the failing path, which tapping the lorry would not.
    showFor("pop_build_production", "sporemachine_1");
    press("btnNextProduction");
    press("btnProduct");
    EXPECT_FALSE(reaches("scn_match3", 3s));
    EXPECT_THAT(console.str(), HasSubstr("No board can be made"));
    EXPECT_EQ(held("mushroom"), 20);
    // After the failure the overlay must accept input again, or the player could not leave it.
    EXPECT_TRUE(isEnabled("btnClose"));
}

// A change of product is held in the overlay and takes effect when it closes. Closing without a
// change must not touch the record, or the run would start afresh and be charged again.
TEST_F(Economy, AMachineIsSwitchedAndHaltedByClosingItsOverlay) {
    mgr_game().set("mushroom", 15);
    visit("sporemachine_2", MAPCELLSTATE_PRODUCING);
    const MapItemRecord running = buildingAt(HOME_PLOT);
    EXPECT_EQ(textOf("lblMaterialAmount"), "×50");
    press("btnClose");
    EXPECT_EQ(buildingAt(HOME_PLOT), running);

    tapCell(HOME_PLOT);
    // The three tiles are numbered in reverse, so product 2 is number 2 from either end, while
    // number 1, pressed further down, is product 3.
    press("btnProduct", 2);
    EXPECT_EQ(textOf("lblMaterialAmount"), "×10");
    EXPECT_EQ(textOf("lblCD"), "1m30s");
    // Picking a tile changes what the overlay shows, ×10 and 1m30s, but not yet the machine on the
    // map.
    EXPECT_EQ(buildingAt(HOME_PLOT), running);
    press("btnClose");
    EXPECT_EQ(buildingAt(HOME_PLOT).product, 2);
    // The new run takes its 10 mushrooms from 15 and leaves 5. Nothing is given back for the run
    // it replaces.
    EXPECT_EQ(held("mushroom"), 5);

    mgr_game().set("mushroom", 60);
    tapCell(HOME_PLOT);
    press("btnProduct", 1);  // The last tile is drawn first.
    EXPECT_FALSE(isShown("lblMaterialAmount"));
    press("btnClose");
    // A running machine would have drawn on the 60 mushrooms within the hour, so the unchanged
    // amount proves the halt.
    skip(1h);
    EXPECT_EQ(buildingAt(HOME_PLOT).product, 3);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);
    EXPECT_EQ(held("mushroom"), 60);
}

TEST_F(Economy, AStoredProductOutsideTheListIsReadAsItsNearestEndAndChargedOnce) {
    // The Automat makes coins of 40 mushrooms, a magnifier of 100 coins, or halts; 0 reads as the first.
    struct Case {
        int stored;
        bool halted;
        Amount mushroomsOnceStarted;
    };
    // A stored 0 reads as product 1 and costs 500 - 40 = 460 mushrooms. A stored 7 reads as the
    // last entry, which halts, so all 500 stay.
    const Case cases[] = {{0, false, 460}, {7, true, 500}};
    for (const auto& [stored, halted, mushroomsOnceStarted] : cases) {
        SCOPED_TRACE(stored);
        // Both balances and the building are set again for each case, so the second does not
        // inherit what the first has spent.
        mgr_game().set("mushroom", 500);
        mgr_game().set("coin", 1000);
        putBuilding(Services(app().widgets), HOME_PLOT, "automat_1");
        storeProduct(HOME_PLOT, stored);
        openHub();
        EXPECT_EQ(held("mushroom"), mushroomsOnceStarted);
        const std::string started = mapItem2Str(buildingAt(HOME_PLOT));
        // The stored number is left as it was. It is read as the nearest valid product and not
        // written back as one.
        EXPECT_EQ(buildingAt(HOME_PLOT).product, stored);

        tapCell(HOME_PLOT);
        EXPECT_EQ(isShown("lblHalted"), halted);
        press("btnClose");
        skip(1s);
        // Opening and closing the overlay without a choice must neither restart the run nor charge
        // for it again. The whole record is compared as text, so a shifted end time would show as
        // well.
        EXPECT_EQ(mapItem2Str(buildingAt(HOME_PLOT)), started);
        EXPECT_EQ(held("mushroom"), mushroomsOnceStarted);

        tapCell(HOME_PLOT);
        press("btnProduct", 2);  // The last tile is drawn first.
        press("btnClose");
        skip(1s);
        EXPECT_EQ(buildingAt(HOME_PLOT).product, 2);
        EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCING);
        // Product 2 takes its 100 coins out of 1000 and no mushrooms, so the mushrooms still show
        // what the first start left.
        EXPECT_EQ(held("coin"), 900);
        EXPECT_EQ(held("mushroom"), mushroomsOnceStarted);
    }
}

TEST_F(Economy, AProducedBuildingWithAProductOutsideItsListGivesWhatItsNearestEndMakes) {
    mgr_game().set("coin", 0);
    putBuilding(Services(app().widgets), HOME_PLOT, "automat_3", MAPCELLSTATE_PRODUCED);
    // Product 0 is read as the first, which for this level brings 1100 coins when it is collected.
    storeProduct(HOME_PLOT, 0);
    openHub();
    tapCell(HOME_PLOT);
    EXPECT_EQ(held("coin"), 1100);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);

    putBuilding(Services(app().widgets), HOME_PLOT, "automat_3", MAPCELLSTATE_PRODUCED);
    storeProduct(HOME_PLOT, 7);
    openHub();
    // Product 7 is read as the halt, which makes nothing. The coins stay at 1100, and the tap
    // opens the product overlay instead of collecting.
    tapCell(HOME_PLOT);
    EXPECT_EQ(held("coin"), 1100);
    EXPECT_EQ(scenes().overlayName(), "pop_build_detail_productselect");
}

TEST_F(Economy, TheUpgradeCardsLinesStandInItsMiddleHoweverFewTheyAre) {
    // Number 1 gives the topmost line. An empty number gives the last one, whatever the count of
    // lines, so the test need not know how many a building has.
    const auto boundsOf = [this](std::optional<int> number) {
        return driver().element("lblText", number).contentBounds();
    };
    openHub();
    for (const char* building : {"automat_3", "automat_4", "magicwood_5"}) {
        SCOPED_TRACE(building);
        showFor("pop_build_detail", building);
        settle();
        const Rect card = driver().element("sprTextCard").contentBounds();
        const double top = boundsOf(1).y;
        const double bottom = boundsOf({}).bottom();
        EXPECT_NEAR((top + bottom) / 2, card.y + card.height / 2, 3);
        // Only the height is judged here. Both points lie one unit inside the card's left edge, so
        // a wide line cannot fail the test.
        EXPECT_TRUE(card.contains({card.x + 1, top}) && card.contains({card.x + 1, bottom}));
        press("btnClose");
    }
}

// An empty id matches no building, so the overlays have nothing to show. Their buttons are pressed
// all the same, and the hub must still be the current scene afterwards.
TEST_F(Economy, TheOverlaysCanBeUsedAndClosedWithoutABuilding) {
    openHub();
    showFor("pop_build_production", "");
    for (const char* id : {"btnNextProduction", "btnProduct", "btnPageUpgrade", "btnClose"}) {
        press(id);
    }
    showFor("pop_build_detail_productselect", "");
    press("btnClose");
    EXPECT_EQ(scenes().overlayName(), "");
    EXPECT_EQ(scenes().currentName(), "scn_map");
}

TEST_F(Economy, TheWaterRisesWhileTheCoinsLastAndStopsAtTheTop) {
    mgr_game().set("water_level", 0);
    mgr_game().set("coin", 700);
    openHub();
    press("btnWaterupgrade");
    for (int tap = 0; tap < 3; ++tap) {
        press("btnUpgrade");
    }
    EXPECT_TRUE(sawTip("tip.no_enough_coin"));
    EXPECT_EQ(held("water_level"), 3);
    EXPECT_EQ(textOf("lblCost"), "1,200");
    // The overlay and the hub have labels of the same id, and number 1 is the hub's, which must
    // follow the spending too.
    EXPECT_EQ(textOf("lblCoin", 1), "$0");  // The hub's.

    // The level and the coins change while the overlay is open, so the next press must read them
    // afresh. It goes from 9 to 10, the top, where a text takes the place of the button.
    mgr_game().set("water_level", 9);
    mgr_game().set("coin", 50'000);
    press("btnUpgrade");
    EXPECT_EQ(textOf("lblLevel"), "Lv 10");
    EXPECT_TRUE(isShown("lblMaxText"));
    EXPECT_FALSE(isShown("btnUpgrade"));
}

/// The scene after a lorry's won board.
struct Gift : HubTest {
    /// A roll below 60 fills the box.
    void win(int roll, std::optional<int> secondGoal = {}) {
        // The lorry must stand at the cell that the match record names below, since leaving the
        // scene starts the run there.
        putBuilding(Services(app().widgets), HOME_PLOT, "lorry_2");
        hushNpcs(Services(app().widgets));
        std::uint64_t seed = 0;
        // Tries seeds until the first draw equals the wanted roll. The generator is built anew on
        // each pass, so only first draws are compared. The roll must lie from 1 to 100, or the
        // loop never ends.
        while (Random(seed).between(1, 100) != roll) {
            ++seed;
        }
        // The search holds only if the box's roll is the first draw after seeding. Anything else
        // that drew from this generator in between would shift it, so the old scenes are cleared
        // and the figures hushed beforehand.
        app().engine.clear();
        app().engine.random.seed(seed);
        scenes().go("scn_match_succ", {},
                    MatchRec{.categories = {"g1", "g2"},
                             .rounds = 9,
                             .req_s1 = 30,
                             .req_s2 = secondGoal,
                             .x = HOME_PLOT.x,
                             .y = HOME_PLOT.y,
                             .productionIdx = 2,
                             .productionId = "deliver_2"});
    }
    void fillBag() {
        // Slot numbers begin at 1 and include the capacity itself. One item in each is enough to
        // leave no slot free.
        for (int sid = 1; sid <= mgr_game().bag.capacity(); ++sid) {
            mgr_game().bag.addItemToBag(sid, "mushroom_1_1", 1);
        }
    }
    void expectTheRunToHaveStarted() {
        EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCING);
        EXPECT_EQ(buildingAt(HOME_PLOT).product, 2);
        // The sum tells one start from two, which the state and the product alone could not.
        EXPECT_EQ(mgr_game().getInt("sum_lorry"), 1);
    }
};

// The two rolls lie on either side of the limit. The first box holds a gift that must be claimed
// before btnOK appears, while the empty one lets the player go on at once.
TEST_F(Gift, ARollOf59FillsTheBoxAndOneOf60LeavesItEmpty) {
    win(59, 12);
    EXPECT_EQ(textOf("lblValue", 1), "30/30");
    EXPECT_EQ(textOf("lblValue", 2), "12/12");
    press("btnOpenbox");
    EXPECT_FALSE(isShown("btnOK"));
    press("btnClaim");
    EXPECT_TRUE(sawTip("tip.get_item"));
    EXPECT_FALSE(isShown("btnClaim"));

    win(60);
    EXPECT_EQ(textOf("lblValue"), "30/30");
    EXPECT_FALSE(isShown("btnOK"));
    press("btnOpenbox");
    EXPECT_TRUE(sawTip("tip.giftbox_is_empty"));
    press("btnOK");
    expectTheRunToHaveStarted();
    // The first scene was left without btnOK, so it counts as a victory but not as a run: two
    // victories, one lorry sent.
    EXPECT_EQ(mgr_game().getInt("sum_match_victory"), 2);
}

TEST_F(Gift, WithAFullBagItCanBeGivenUp) {
    fillBag();
    const ItemList before = mgr_game().bag.getItemsFromBag();
    win(1);
    // btnOk and btnOK are two different ids. The first answers the question raised by claiming
    // into a full bag, and the second then leaves the scene.
    for (const char* id : {"btnOpenbox", "btnClaim", "btnOk", "btnOK"}) {
        press(id);
    }
    EXPECT_EQ(mgr_game().bag.getItemsFromBag(), before);
    expectTheRunToHaveStarted();
}

TEST_F(Gift, WithAFullBagItWaitsUntilRoomIsMade) {
    fillBag();
    win(1);
    for (const char* id : {"btnOpenbox", "btnClaim", "btnCancel", "btnBag"}) {
        press(id);
    }
    // Slot 1 is emptied directly while the bag is open. The gift must then land in that slot,
    // which the check on its item id shows.
    mgr_game().bag.removeItemByBagId(1);
    press("btnClose");
    press("btnClaim");
    EXPECT_TRUE(sawTip("tip.get_item"));
    EXPECT_NE(mgr_game().bag.getItemDataByBagId(1)->itemId, "mushroom_1_1");
    EXPECT_TRUE(isShown("btnOK"));
}

TEST_F(Gift, ClosingTheGameOverItStillStartsTheRunAndOnlyOnce) {
    win(1);
    // The run is still producing after an hour away, although it lasts four minutes, so the time
    // during which the game was closed has not been counted against it.
    quit(1h);
    openHub();
    expectTheRunToHaveStarted();

    skip(4min);
    tapCell(HOME_PLOT);
    // Opening the hub once more must find the lorry idle. If the pending start were not used up,
    // it would be producing again.
    openHub();
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);
}

/// A list's last row once the list has been swiped to its end, on each shape of screen.
struct ListEnd : HubTest, testing::WithParamInterface<Size> {
    // The size goes into the options in the constructor, before a test body opens the hub.
    ListEnd() { options.app.screenPixels = GetParam(); }

    void swipeToTheEnd() {
        const Display& display = app().engine.display;
        const double x = display.contentWidth() / 2;
        for (int swipe = 0; swipe < 5; ++swipe) {
            // The swipe runs from 80 to 30 percent of the height, not between fixed points, so it
            // stays within the content on each shape.
            driver().drag({x, display.contentHeight() * 0.8}, {x, display.contentHeight() * 0.3});
        }
        wait(2s);
    }

    /// The last row's button lies wholly in the list's frame, and no more-arrow covers it.
    void expectLastRowInView(std::string_view button) {
        ListView* list = nullptr;
        // The walk goes through the whole overlay and keeps the last list it meets. The ASSERT
        // guards the use of the pointer below.
        scenes().overlay()->forEach([&list](DisplayObject& object) {
            if (auto* found = dynamic_cast<ListView*>(&object)) list = found;
        });
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->arrowSprite->isShown());
        // The frame is grown by one unit so that rounding at its edge does not count as lying
        // outside.
        const Rect frame = driver().element("layerList").contentBounds().grown(1);
        const Rect last = driver().elements(button).back()->contentBounds();
        EXPECT_TRUE(frame.contains({last.x, last.y}) && frame.contains({last.right(), last.bottom()}));
    }
};

TEST_P(ListEnd, TheBuildListsLastRowCanBeTappedAtTheEnd) {
    mgr_game().set("gem", 20);
    openHubWith(HOME_BASE, "magicwood_8");
    press("btnBuild");
    swipeToTheEnd();
    ASSERT_EQ(textOf("lblName"), "Library");
    expectLastRowInView("btnBuild");
    press("btnBuild");
    EXPECT_EQ(scenes().overlayName(), "");
    EXPECT_TRUE(isShown("btnCancel"));
}

TEST_P(ListEnd, TheGemShopsLastPackCanBeBoughtAtTheEnd) {
    openHub();
    press("btnGemShop");
    swipeToTheEnd();
    expectLastRowInView("btnBuy");
    press("btnBuy");
    ASSERT_NE(app().engine.systemUi.alert(), nullptr);
    // The purchase waits for an answer to the system's alert, so the tip can be expected only
    // after the YES.
    driver().answer("YES");
    settle();
    EXPECT_TRUE(sawTip("tip.gem_purchase_successed"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ListEnd,
                         testing::Values(Size{640, 960}, Size{720, 1280}, Size{1125, 2436}, Size{768, 1024}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             // Gives names such as 640by960, because a test's name may hold only
                             // letters, digits and underscores.
                             return fmt::format("{}by{}", shape.param.width, shape.param.height);
                         });

/// A building at its highest level, on a shape of screen in a language.
struct TopLevel : HubTest, testing::WithParamInterface<Viewer> {
    /// Above and below the card's lines, and below the card in the panel, as the eye takes them.
    static constexpr double LEAST_MARGIN = 8;
    // With 8 as the least, this bounds the space from both sides: a card must neither crowd its
    // lines nor stand nearly empty around them.
    static constexpr double MOST_MARGIN = 32;

    TopLevel() {
        options.device.language = GetParam().locale;
        options.app.screenPixels = GetParam().pixels;
    }

    Rect boundsOf(std::string_view id) { return driver().element(id).contentBounds(); }

    /// Where the card's lines are written.
    Rect cardLines() {
        std::optional<Rect> lines;
        for (DisplayObject* row : driver().elements("lblText")) {
            // Measures the drawn letters and not the label's box, which may be larger than its
            // text. The cast throws if a row of this id is not a label.
            const Rect ink = inkOf(dynamic_cast<Label&>(*row));
            lines = lines ? lines->united(ink) : ink;
        }
        return lines.value_or(Rect{});
    }

    /// The labels and buttons of the first tab that the panel does not hold.
    std::vector<std::string> outsideThePanel() {
        const Rect panel = boundsOf("sprPanel").grown(1);
        std::vector<std::string> outside;
        driver().element("layerProduce").asGroup()->forEach([&](DisplayObject& object) {
            const std::string type = object.describe().type;
            // Objects without an id could not be named in a failure, and hidden ones do not matter
            // to the eye. Other types, such as pictures, may reach over the panel.
            if (object.id.empty() || !object.isShown() || (type != "label" && type != "button")) return;
            const Rect box = object.contentBounds();
            if (!panel.contains({box.x, box.y}) || !panel.contains({box.right(), box.bottom()})) {
                outside.push_back(object.id);
            }
        });
        return outside;
    }
};

TEST_P(TopLevel, TheCardAndItsPanelFitWhatTheyHold) {
    giftsUsedUp();
    for (const auto& [buildId, cell] : {std::pair{"magicwood_8", HOME_BASE},
                                        {"goblinhut_4", HOME_PLOT},
                                        {"lib_1", HOME_PLOT},
                                        {"lorry_5", HOME_PLOT},
                                        {"automat_4", HOME_PLOT},
                                        {"spawningpool_4", HOME_PLOT}}) {
        SCOPED_TRACE(buildId);
        openHubWith(cell, buildId);
        hearOut();
        tapCell(cell);
        // Buildings with a production page show the card on a second tab, while the others open
        // with it. The same measurements serve both once the card is in front.
        const bool tabbed = isShown("btnPageUpgrade");
        if (tabbed) press("btnPageUpgrade");

        const Rect card = boundsOf("sprTextCard");
        const Rect lines = cardLines();
        EXPECT_GE(lines.y - card.y, LEAST_MARGIN);
        EXPECT_GE(card.bottom() - lines.bottom(), LEAST_MARGIN);
        // Top and bottom are limited together here. Space of 20 above and 40 below makes 60,
        // within 2 * 32 = 64, so a card slightly off its middle still passes.
        EXPECT_LE(card.height - lines.height, 2 * MOST_MARGIN) << "the card is nearly empty";
        // A library's panel also holds its tech tree's button, below the card.
        const Rect panel = boundsOf("sprPanel");
        const bool isLibrary = isShown("btnTechTree");
        const Rect held = isLibrary ? card.united(boundsOf("btnTechTree")) : card;
        EXPECT_GE(panel.bottom() - held.bottom(), LEAST_MARGIN);
        EXPECT_LE(panel.bottom() - held.bottom(), MOST_MARGIN) << "the panel is nearly empty";
        if (isLibrary) {
            EXPECT_GE(boundsOf("btnTechTree").y, card.bottom()) << "the button lies over the card";
        }

        if (tabbed) {
            press("btnPageProduce");
            EXPECT_THAT(outsideThePanel(), IsEmpty());
        } else {
            // Without tabs the panel's height follows its content, so it must still be centred on
            // the screen, to within one unit.
            EXPECT_NEAR(panel.centre().y, app().engine.display.contentHeight() / 2, 1);
        }
        press("btnClose");
    }
}

INSTANTIATE_TEST_SUITE_P(Viewers, TopLevel, everyViewer());

}  // namespace
}  // namespace velmora
