/*
 * Plays a sporeling's life through the game's own screens: mushrooms are picked in the pool's
 * overlay, a board is played, and the result grows in the pool until it is shown, revived, let go
 * or cleared. The stored "sporeling" record and the state of the pool's cell are two separate
 * things, and most tests set both before they tap the pool. Several tests let the two disagree on
 * purpose, since the overlay must still offer a way out. Bag and coins are read back from the
 * game's data, not from the screen.
 */
#include "platform/display/text.h"
#include "play/board_player.h"
#include "support/hub_test.h"
#include "support/label_fit.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* POOL = "spawningpool_1";
const IdList FIRST_MUSHROOMS{"mushroom_1_1", "mushroom_1_2", "mushroom_1_3"};

struct Pool : HubTest {
    /// Taps the pool on the home land, in the state given.
    void visit(CellState state = MAPCELLSTATE_IDLE) {
        // The hub is opened with the pool already in its state, because the tap shows what that
        // state calls for. The ASSERT below leaves only this helper, so a test goes on after it
        // fails.
        openHubWith(HOME_PLOT, POOL, state);
        tapCell(HOME_PLOT);
        ASSERT_EQ(scenes().overlayName(), "pop_build_sporeling_production");
    }
    /// Fills a slot with the bag's Nth item.
    void pick(int slot, int bagItem) {
        // The slot's button opens the bag. Its items share one id there and are told apart by
        // their place, counted from 1.
        press("btnItem" + std::to_string(slot));
        press("btnItem", bagItem);
    }
    Amount held(std::string_view id) { return mgr_game().bag.getItemAmount(id); }
    // A record is a row of name:value fields parted by "|", and the mushrooms within their field
    // are parted by "#". Fields may be left out, which some tests rely on.
    void store(const std::string& record) { mgr_game().set("sporeling", record); }
    /// The texts of the open manual's rows.
    std::vector<std::string> manualTexts() {
        std::vector<std::string> texts;
        for (const DisplayObject* text : driver().elements("lblText")) {
            // The cast to a reference throws if an element with this id is no Text, so a wrong row
            // cannot be passed over in silence.
            texts.push_back(dynamic_cast<const Text&>(*text).text());
        }
        return texts;
    }
};

TEST_F(Pool, ThreeMushroomsAndABoardHatchASporelingThatGrowsInThePool) {
    // Two of each, so that the one left after hatching shows that exactly one was taken. The
    // fourth is there only to be refused.
    for (const char* mushroom : {"mushroom_1_1", "mushroom_1_2", "mushroom_1_3", "mushroom_2_1"}) {
        mgr_game().bag.addItemToBag(Bag::ANY_SLOT, mushroom, 2);
    }
    // One coin short of the price, so that the attempt with all three slots filled is still turned
    // down.
    mgr_game().set("coin", 199);
    visit();
    EXPECT_EQ(textOf("lblSporelingCost"), "200");
    pick(1, 1);
    pick(2, 1);  // Already in the first slot, so refused: the bag stays open.
    EXPECT_TRUE(isShown("layerBagMain"));
    press("btnItem", 4);  // Above the pool's level.
    // The bag opened for slot 2 is still up after both refusals, so this press fills slot 2. The
    // third slot stays empty, which the next attempt must notice.
    press("btnItem", 2);
    press("btnCreateSporeling");
    EXPECT_TRUE(sawTip("tip.pick_more_mushrooms"));
    pick(3, 3);
    // The three give hp 22 + 18 + 20, and spd only from the last.
    EXPECT_EQ(textOf("lblSP_hp"), "60");
    EXPECT_EQ(textOf("lblSP_str"), "6");
    EXPECT_EQ(textOf("lblSP_spd"), "4");
    press("btnCreateSporeling");
    EXPECT_TRUE(sawTip("tip.no_enough_coin"));
    // The price is checked before anything is taken: a refused attempt leaves both mushrooms in
    // the bag.
    EXPECT_EQ(held("mushroom_1_1"), 2);

    mgr_game().set("coin", 200);
    press("btnCreateSporeling");
    ASSERT_TRUE(reaches("pop_match_collection_goal"));
    EXPECT_EQ(held("coin"), 0);
    for (const char* mushroom : {"mushroom_1_1", "mushroom_1_2", "mushroom_1_3"}) {
        EXPECT_EQ(held(mushroom), 1) << mushroom;
    }
    BoardPlayer player(driver());
    player.start();
    while (player.waitForTurn()) {
        player.playFor({"g5"});
    }
    ASSERT_TRUE(reaches("scn_match_sporeling_succ"));
    // The mushrooms alone gave 6, and the board adds the rest. How much depends on how the board
    // went, so the number is read here and compared with the record and the overlay later.
    const int strength = std::stoi(textOf("lblSP_str"));
    EXPECT_GT(strength, 6);
    press("btnOK");
    ASSERT_TRUE(reaches("scn_map"));
    hearOut();

    const SporelingRec sporeling = mgr_game().sporeling.get().value();
    EXPECT_EQ(sporeling.stats[Stat::Str], strength);
    EXPECT_EQ(sporeling.stats[Stat::Hp], 60);
    EXPECT_EQ(sporeling.mushrooms, (IdList{"mushroom_1_1", "mushroom_1_2", "mushroom_1_3"}));
    EXPECT_EQ(std::tuple(sporeling.alive, sporeling.mood), std::tuple(true, 80));
    EXPECT_EQ(mgr_game().getInt("sum_sporeling"), 1);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCING);
    tapCell(HOME_PLOT);
    EXPECT_TRUE(sawTip("tip.building_is_busy"));

    // Three minutes is the whole growing time when no library helps. Before it is over a tap only
    // gives the busy tip, and after it the tap opens the overlay again.
    skip(3min);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCED);
    tapCell(HOME_PLOT);
    EXPECT_TRUE(isShown("btnAbandon"));
    // Holds only when none of the three is shown: a living sporeling can be let go, but neither
    // revived nor cleared away.
    EXPECT_FALSE(isShown("btnReborn") || isShown("btnRemove") || isShown("layerTombstone"));
    EXPECT_EQ(textOf("lblSP_str"), std::to_string(strength));
    EXPECT_THAT(overflowingLabels(*scenes().overlay()), IsEmpty());
    press("btnPageUpgrade");
    EXPECT_FALSE(isShown("btnAbandon") || isShown("btnCreateSporeling"));
    press("btnPageProduce");
    EXPECT_TRUE(isShown("btnAbandon"));
}

TEST_F(Pool, TheGrowingTimeShownIsTheOneThatAnIdleLibraryLeavesThePool) {
    constexpr CellPos LIBRARY{4, 6};
    // A library still being built gives no help and leaves 3 minutes, while an idle one cuts them
    // to 1. The idle state must come last, because the rebirth after the loop counts on that
    // library.
    const std::pair<CellState, const char*> libraries[] = {{MAPCELLSTATE_BUILDING, "3m"},
                                                           {MAPCELLSTATE_IDLE, "1m"}};
    for (const auto& [state, shown] : libraries) {
        SCOPED_TRACE(shown);
        putBuilding(Services(app().widgets), LIBRARY, "lib_1", state);
        visit();
        EXPECT_EQ(textOf("lblSporelingDuration"), shown);
    }

    store("hp:40|mushrooms:mushroom_1_1#mushroom_1_2#mushroom_1_3|alive:false");
    mgr_game().set("coin", cst::SPORELING_REBORN_COST);
    visit(MAPCELLSTATE_PRODUCED);
    press("btnReborn");
    press("btnOk");
    // One minute is enough only if a rebirth uses the shortened time too. With the full three
    // minutes the pool would still be producing here.
    skip(1min);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCED);
}

TEST_F(Pool, TheManualsOpenOnceAtATimeAndFillInTheSporelingsNumbers) {
    // Cap Bash grows with str and chs: (7 + 3) / 5. Without int or agi, the others have only ord: 5 / 5.
    store("str:7|chs:3|ord:5|hp:40|mushrooms:mushroom_1_1#mushroom_1_2#mushroom_1_3|alive:true|mood:80");
    visit(MAPCELLSTATE_PRODUCED);
    press("btnI");
    EXPECT_THAT(manualTexts(), AllOf(SizeIs(9), testing::Contains(HasSubstr("Health"))));
    driver().tap("btnI");  // Through the manual's shade, which swallows it.
    press("btnSkill");
    // Had either tap reached the pool, a second manual would be open and there would be three
    // close buttons.
    EXPECT_THAT(driver().elements("btnClose"), SizeIs(2));  // The manual's and the pool's.
    press("btnClose");

    press("btnSkill");
    const std::vector<std::string> texts = manualTexts();
    ASSERT_THAT(texts, SizeIs(3));
    EXPECT_THAT(texts, testing::Contains(HasSubstr("plus 2 from Strength and Chaos")));
    EXPECT_THAT(texts, testing::Contains(HasSubstr("plus 1 from Wisdom and Order")));
    EXPECT_THAT(texts, testing::Contains(HasSubstr("plus 1 from Agility and Order")));
    press("btnClose");
    // The bar on a second manual must end with the first one, so the same button has to work again
    // after closing.
    press("btnSkill");
    EXPECT_THAT(manualTexts(), SizeIs(3));
}

TEST_F(Pool, ADeadSporelingComesBackForItsPriceAndALivingOneCanBeLetGo) {
    store("str:7|hp:40|mushrooms:mushroom_1_1#mushroom_1_2#mushroom_1_3|alive:false|mood:80|");
    // One coin short of the price, so the confirmed rebirth must be refused and the sporeling stay
    // dead.
    mgr_game().set("coin", cst::SPORELING_REBORN_COST - 1);
    // Arena progress away from its start of 1 and 1 shows the difference between the two ways: a
    // rebirth keeps it, and letting the sporeling go resets it.
    mgr_game().set("arena_medal", 3);
    mgr_game().set("arena_current", 2);
    visit(MAPCELLSTATE_PRODUCED);
    EXPECT_TRUE(isShown("layerTombstone"));
    EXPECT_FALSE(isShown("btnAbandon"));
    press("btnReborn");
    press("btnOk");
    EXPECT_TRUE(sawTip("tip.no_enough_coin"));
    EXPECT_FALSE(mgr_game().sporeling.isSporelingAvailable());

    mgr_game().set("coin", cst::SPORELING_REBORN_COST);
    press("btnReborn");
    press("btnOk");
    EXPECT_TRUE(mgr_game().sporeling.isSporelingAvailable());
    EXPECT_EQ(held("coin"), 0);
    // A revived sporeling is not ready at once: the pool starts to grow it anew, and with no
    // library that takes the three minutes skipped below.
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCING);
    EXPECT_EQ(mgr_game().getInt("arena_medal"), 3);

    skip(3min);
    tapCell(HOME_PLOT);
    press("btnAbandon");
    // Cancelling the question must leave the record in place. Only the confirmed second attempt
    // removes it.
    press("btnCancel");
    EXPECT_TRUE(mgr_game().sporeling.get());
    press("btnAbandon");
    press("btnOk");
    EXPECT_FALSE(mgr_game().sporeling.get());
    EXPECT_EQ(std::tuple(mgr_game().getInt("arena_medal"), mgr_game().getInt("arena_current")),
              std::tuple(1, 1));
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);
    tapCell(HOME_PLOT);
    EXPECT_THAT(driver().elements("lblPlus"), SizeIs(3));
}

TEST_F(Pool, AnEmptyOrDamagedSporelingCanStillBeShownAndCleared) {
    // The cell says that something is ready while the record is empty. The overlay must still
    // open, show zeros and offer the one button that frees the pool.
    store("");
    visit(MAPCELLSTATE_PRODUCED);
    EXPECT_TRUE(isShown("lblEmpty"));
    EXPECT_FALSE(isShown("btnAbandon") || isShown("btnReborn") || isShown("layerTombstone"));
    EXPECT_EQ(textOf("lblSP_hp"), "0");
    press("btnSkill");
    EXPECT_THAT(driver().elements("lblEmpty"), SizeIs(2));  // The pool's and the manual's.
    press("btnClose");
    press("btnRemove");
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);

    // A damaged record: one mushroom is unknown and hp is left out. The field that is there is
    // shown, and the absent one reads as 0.
    store("def:4|mushrooms:no_such_mushroom#mushroom_1_2|alive:true");
    visit(MAPCELLSTATE_PRODUCED);
    EXPECT_EQ(textOf("lblSP_def"), "4");
    EXPECT_EQ(textOf("lblSP_hp"), "0");
    press("btnSkill");
    // Only the known one of the two mushrooms gets a row, so there is 1 where a whole record has
    // 3.
    EXPECT_THAT(manualTexts(), SizeIs(1));
}

TEST_F(Pool, ThePoolsBoardEndsInASporelingThatOutlastsAClosedGame) {
    // An older sporeling with high numbers is in the record, so anything left over from it would
    // show up in the new one.
    store("str:99|hp:99|mushrooms:mushroom_4_1#mushroom_4_2#mushroom_4_3|alive:false");
    putBuilding(Services(app().widgets), HOME_PLOT, POOL);
    hushNpcs(Services(app().widgets));
    // Goes straight to the scene that follows a won board, with the record that the board would
    // hand over, so no board has to be played.
    scenes().go("scn_match_sporeling_succ", {},
                MatchRec{.x = HOME_PLOT.x,
                         .y = HOME_PLOT.y,
                         .productionId = "spawn_1",
                         .mushrooms = {"mushroom_1_1", "no_such_mushroom", "mushroom_1_3"},
                         .properties = {{"def", 3}, {"luck", 2}}});
    settle();
    // Only the given properties count here. The hp is 0, not the 99 of the old record, which is
    // replaced as a whole and not merged.
    EXPECT_EQ(textOf("lblSP_def"), "3");
    EXPECT_EQ(textOf("lblSP_hp"), "0");
    EXPECT_EQ(mgr_game().getInt("sum_match_victory"), 1);
    // The game closes before OK is pressed, so the new sporeling must not depend on the way back
    // to the hub.
    quit(1h);

    // The unknown mushroom and the property "luck" are stored as they came, and the new sporeling
    // starts alive with a mood of 80.
    EXPECT_EQ(mgr_game().getString("sporeling"),
              "def:3|luck:2|mushrooms:mushroom_1_1#no_such_mushroom#mushroom_1_3|alive:true|mood:80");
    EXPECT_EQ(mgr_game().getInt("sum_sporeling"), 1);
    openHub();
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCING);
}

TEST_F(Pool, TheFirstSporelingsAchievementWaitsForTheWayBackToTheHub) {
    putBuilding(Services(app().widgets), HOME_PLOT, POOL);
    hushNpcs(Services(app().widgets));
    scenes().go(
        "scn_match_sporeling_succ", {},
        MatchRec{
            .x = HOME_PLOT.x, .y = HOME_PLOT.y, .productionId = "spawn_1", .mushrooms = FIRST_MUSHROOMS});
    const auto bannerShown = [this] { return isShown("lblHeading"); };
    // The wait runs its full three seconds and must fail. The count checked next is already 1, so
    // the achievement is earned and its banner is only being held back.
    EXPECT_FALSE(driver().waitUntil(bannerShown, 3s)) << "the banner covers the celebration";
    EXPECT_EQ(mgr_game().getInt("sum_sporeling"), 1);
    press("btnOK");
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_TRUE(driver().waitUntil(bannerShown, 1s));
    EXPECT_EQ(textOf("lblName"), "It's Alive!");
}

TEST_F(Pool, ASporelingThatRanFromADuelLeavesAPoolToClearAndFillAgain) {
    PipeTable stats;
    stats.set("hp", 50);
    mgr_game().sporeling.create(stats, FIRST_MUSHROOMS);
    // One of each and 200 coins are exactly what the second hatching at the end needs, so they are
    // laid in before the duel.
    for (const std::string& mushroom : FIRST_MUSHROOMS) {
        mgr_game().bag.addItemToBag(Bag::ANY_SLOT, mushroom, 1);
    }
    mgr_game().set("coin", 200);
    openHubWith(HOME_PLOT, POOL, MAPCELLSTATE_PRODUCED);
    tapCell(HOME_ARENA);
    press("btnArenaItem");
    ASSERT_TRUE(reaches("pop_match_duel_goal"));
    press("btnOK");
    BoardPlayer player(driver());
    ASSERT_TRUE(player.waitForTurn());
    wait(200ms);  // The darkness of the turn's start holds touches back.
    press("btnQuit");
    press("btnOk");
    ASSERT_TRUE(reaches("scn_map"));
    hearOut();
    // Running away empties the record but leaves the pool's cell as it was, so the player has to
    // clear the pool before filling it again.
    EXPECT_EQ(mgr_game().getString("sporeling"), "");

    tapCell(HOME_PLOT);
    EXPECT_TRUE(isShown("lblEmpty"));
    press("btnRemove");
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_IDLE);
    tapCell(HOME_PLOT);
    ASSERT_EQ(scenes().overlayName(), "pop_build_sporeling_production");
    for (int slot = 1; slot <= 3; ++slot) {
        // The mushrooms went into the bag in this order, so the Nth item goes into slot N.
        pick(slot, slot);
    }
    press("btnCreateSporeling");
    ASSERT_TRUE(reaches("pop_match_collection_goal"));
    player.start();
    player.playForGoals();  // A collection board has none, and is played to its last move.
    ASSERT_TRUE(reaches("scn_match_sporeling_succ"))
        << scenes().currentName() << " " << scenes().overlayName();
    press("btnOK");
    ASSERT_TRUE(reaches("scn_map"));
    const SporelingRec sporeling = mgr_game().sporeling.get().value();
    EXPECT_TRUE(sporeling.alive);
    EXPECT_EQ(sporeling.mushrooms, FIRST_MUSHROOMS);
    EXPECT_EQ(buildingAt(HOME_PLOT).state, MAPCELLSTATE_PRODUCING);
}

}  // namespace
}  // namespace velmora
