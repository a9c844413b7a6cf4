/*
 * These tests play arena duels as a player would, by touch from the hub to the result. A test
 * first gives the game a sporeling and a place in the arena, then challenge() opens the goal
 * panel, where btnOK begins a duel by hand and btnOKAuto one that plays itself. BoardPlayer makes
 * the moves on the board, and the checks compare the hit points in the running duel and the place
 * stored in the game afterwards. Time is the driver's own, so the waits decide what the game has
 * done by each check.
 */
#include "play/board_player.h"
#include "screens/duel/scn_match_duel.h"
#include "support/hub_test.h"

namespace velmora {
namespace {

// Measured on the driver's clock. A duel that has not finished by then makes finishes() answer
// false.
constexpr Millis LONGEST_DUEL = 600s;
const IdList FIRST_MUSHROOMS{"mushroom_1_1", "mushroom_1_2", "mushroom_1_3"};
const IdList BEST_MUSHROOMS{"mushroom_4_1", "mushroom_4_4", "mushroom_4_6"};

struct DuelPlay : HubTest {
    BoardPlayer player{driver()};

    /// A sporeling whose stats are all `stat`.
    void giveSporeling(const IdList& mushrooms, double hp, double stat) {
        // The hit points are set apart from the rest, and every stat in TILE_STATS gets the same
        // value under its own name.
        PipeTable stats;
        stats.set("hp", hp);
        for (const Stat each : TILE_STATS)
            stats.set(statName(each), stat);
        mgr_game().sporeling.create(stats, mushrooms);
    }
    // Strong enough that the tests count on a win, by hand or by itself.
    void giveStrongSporeling() { giveSporeling(BEST_MUSHROOMS, 400, 40); }

    // The highest medal is set along with the present one, so the game does not look as if it had
    // once climbed higher.
    void setPlace(int medal, int current) {
        mgr_game().set("arena_medal", medal);
        mgr_game().set("arena_high_medal", medal);
        mgr_game().set("arena_current", current);
    }
    // Medal, tile within the medal, and the state of the last duel. That state is 1 once a duel
    // has begun and 0 after it finishes, won or lost; running away or closing the game leaves it
    // at 1.
    std::tuple<Amount, Amount, Amount> place() {
        return {mgr_game().getInt("arena_medal"), mgr_game().getInt("arena_current"),
                mgr_game().getInt("last_arena_state")};
    }

    /// From the hub, through the arena, to the intro of the current challenge.
    void challenge() {
        openHub();
        tapCell(HOME_ARENA);
        // A failed ASSERT leaves this helper and not the test that called it, which goes on with
        // its next line.
        ASSERT_EQ(scenes().overlayName(), "pop_arena");
        press("btnArenaItem");
        ASSERT_TRUE(reaches("pop_match_duel_goal"));
    }

    DuelScene& duel() {
        DuelScene* scene = DuelScene::current(scenes());
        // Throwing fails the test with a reason, where returning a reference through a null
        // pointer would be undefined. The reference is good only while the scene lives.
        if (!scene) throw std::logic_error("no duel is shown");
        return *scene;
    }

    /// Waits for the player's move. False when the duel has ended.
    bool awaitTurn() { return player.waitForTurn(); }

    /// Plays every turn of the player by touch until the duel ends.
    void fightByHand() {
        // The turn is awaited before each move, so the rival's moves and the animations pass in
        // between.
        while (awaitTurn()) {
            player.playFor({"g5", "g4", "g6"});
        }
    }

    bool finishes() {
        return driver().waitUntil([this] { return scenes().overlayName() == "pop_duel_finish"; },
                                  LONGEST_DUEL);
    }
};

// Tile 8 is the last of a medal, so one win takes the place from medal 1, tile 8 to medal 2, tile
// 1.
TEST_F(DuelPlay, AWinByHandRaisesTheMedalWhichTheArenaCelebratesOnce) {
    giveStrongSporeling();
    setPlace(1, 8);
    mgr_game().bag.saveBag({{.itemId = "bomb_button", .amount = 2}, {.itemId = "clock", .amount = 1}});
    challenge();
    EXPECT_EQ(textOf("lblGrade"), "Bronze Acorn-8");
    EXPECT_EQ(textOf("lblName"), "Captain Toot");
    press("btnOK");
    // Set at the start of the duel, which is how the game can later tell that one was not
    // finished.
    EXPECT_EQ(mgr_game().getInt("last_arena_state"), 1);
    EXPECT_FALSE(duel().isAutomatic());

    // The clock adds moves to a level board, and does nothing in a duel.
    ASSERT_TRUE(awaitTurn());
    // One button for two kinds of item in the bag: only the bomb is offered.
    EXPECT_EQ(driver().elements("btnUseItem").size(), 1);
    press("btnUseItem");
    EXPECT_EQ(mgr_game().bag.getItemAmount("bomb_button"), 1);
    wait(500ms);
    // One bomb is left in the bag, yet the button is gone: one use is allowed in a duel.
    EXPECT_TRUE(driver().elements("btnUseItem").empty());

    const double rivalHp = duel().duel().rival.maxhp;
    fightByHand();
    ASSERT_EQ(scenes().overlayName(), "pop_duel_finish");
    EXPECT_EQ(duel().duel().rival.hp(), 0);
    EXPECT_GT(rivalHp, 0);
    EXPECT_FALSE(isShown("lblFailed"));
    EXPECT_EQ(place(), std::tuple(2, 1, 0));
    EXPECT_EQ(mgr_game().getInt("arena_high_medal"), 2);
    EXPECT_EQ(mgr_game().getInt("sum_itemuse_total"), 1);

    press("btnBack");
    ASSERT_TRUE(reaches("pop_arena"));
    EXPECT_EQ(textOf("lblMedal"), "Silver Leaf");
    EXPECT_EQ(textOf("lblNextMedal"), "Next medal: Golden Cap");
    // The tiles wait for the medal's celebration.
    EXPECT_FALSE(isShown("lblLevel"));
    wait(1500ms);
    // Eight tiles at tile 1: one can be challenged and seven are locked.
    EXPECT_EQ(driver().elements("lblLevel").size(), 8);
    EXPECT_EQ(driver().elements("btnArenaItem").size(), 1);
    EXPECT_EQ(driver().elements("sprLock").size(), 7);
    EXPECT_FALSE(mgr_game().getBool("arena_upgrade"));

    press("btnClose");
    tapCell(HOME_ARENA);
    ASSERT_EQ(scenes().overlayName(), "pop_arena");
    // No waiting this time. The flag was cleared by the celebration, so the tiles are there at
    // once.
    EXPECT_EQ(driver().elements("lblLevel").size(), 8);

    // The bomb button is offered again in the next duel.
    press("btnArenaItem");
    ASSERT_TRUE(reaches("pop_match_duel_goal"));
    press("btnOK");
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(driver().elements("btnUseItem").size(), 1);
}

TEST_F(DuelPlay, ASwapMadeTheMomentTheBoardTakesMovesIsTaken) {
    giveStrongSporeling();
    challenge();
    press("btnOK");
    ASSERT_TRUE(player.waitForTurn());
    player.playFor({});
    // A move runs out after more than 9 seconds, so leaving the playing state within 2 can only
    // come from the swap.
    EXPECT_TRUE(driver().waitUntil([this] { return duel().state() != DuelScene::DUELSTATE_PLAYING; }, 2s))
        << "the first touches of the move were lost";
}

TEST_F(DuelPlay, ClosingTheArenaDuringItsCelebrationEndsIt) {
    giveStrongSporeling();
    setPlace(2, 1);
    // Set by hand in place of a win, so the arena celebrates as soon as it opens.
    mgr_game().set("arena_upgrade", true);
    openHub();
    tapCell(HOME_ARENA);
    // Short enough to close the panel while the celebration is still running.
    wait(100ms);
    press("btnClose");
    EXPECT_EQ(scenes().overlayName(), "");
    wait(1s);
    EXPECT_FALSE(mgr_game().getBool("arena_upgrade"));
    tapCell(HOME_ARENA);
    EXPECT_EQ(driver().elements("lblLevel").size(), 8);
}

TEST_F(DuelPlay, AnAutomaticDuelIsWonWithoutATouch) {
    giveStrongSporeling();
    challenge();
    press("btnOKAuto");
    EXPECT_TRUE(duel().isAutomatic());
    // Quitting needs the player's own move, which automatic play never gives.
    wait(1s);
    driver().tap("btnQuit");
    settle();
    EXPECT_FALSE(isShown("lblMsg"));

    ASSERT_TRUE(finishes());
    // No place was set, so this new game began on tile 1 and the win leads to tile 2.
    EXPECT_EQ(place(), std::tuple(1, 2, 0));
    EXPECT_TRUE(mgr_game().sporeling.isSporelingAvailable());
}

TEST_F(DuelPlay, ItsGoalPanelClosedAgainStartsNoSecondDuel) {
    giveStrongSporeling();
    challenge();
    press("btnOKAuto");
    // A second goal panel over the running duel, which closes while the board clears a line.
    scenes().showOverlay("pop_match_duel_goal");
    // Closing the panel while a line is being cleared is the awkward moment: if that began a duel
    // again, the running one would stall and finishes() would run out of time.
    ASSERT_TRUE(driver().waitUntil([this] { return player.board().state() == GAMESTATE_ELIMINATING; }));
    scenes().hideOverlay();
    EXPECT_TRUE(finishes()) << "the duel stood still";
}

TEST_F(DuelPlay, AMoveThatTakesTooLongOnlyWithers) {
    giveSporeling(FIRST_MUSHROOMS, 50, 10);
    challenge();
    press("btnOK");
    ASSERT_TRUE(awaitTurn());
    const Duel& fight = duel().duel();
    wait(9s);
    EXPECT_EQ(duel().state(), DuelScene::DUELSTATE_PLAYING);
    // Still the player's move after 9 seconds and over after 10.5, so the limit lies between the
    // two.
    wait(1500ms);
    EXPECT_NE(duel().state(), DuelScene::DUELSTATE_PLAYING);
    driver().waitUntil([&] { return duel().state() == DuelScene::DUELSTATE_ROUND_INTRO; });
    // A twenty-fifth of 50, rounded down.
    EXPECT_EQ(fight.player.hp(), 48);
    // A move that ran out costs the player a little and does the rival no harm; the turn passes
    // on.
    EXPECT_EQ(fight.rival.hp(), fight.rival.maxhp);
    EXPECT_FALSE(fight.isPlayersTurn());
}

TEST_F(DuelPlay, ASwapWithoutALineOnlyWithers) {
    giveSporeling(FIRST_MUSHROOMS, 75, 10);
    challenge();
    press("btnOK");
    ASSERT_TRUE(awaitTurn());
    const Duel& fight = duel().duel();
    player.wasteMove();
    driver().waitUntil([&] { return !fight.isPlayersTurn(); });
    // A twenty-fifth of 75 is 3, which leaves 72.
    EXPECT_EQ(fight.player.hp(), 72);
    EXPECT_EQ(fight.rival.hp(), fight.rival.maxhp);
}

TEST_F(DuelPlay, TheArenaShowsTheClimbThroughTheMedal) {
    giveSporeling(FIRST_MUSHROOMS, 50, 10);
    setPlace(1, 6);
    openHub();
    tapCell(HOME_ARENA);
    ASSERT_EQ(scenes().overlayName(), "pop_arena");
    // On tile 6 of 8, the five before it are cleared, the two after it are locked, and one is left
    // to challenge.
    EXPECT_EQ(driver().elements("sprCleared").size(), 5);
    EXPECT_EQ(driver().elements("sprLock").size(), 2);
    EXPECT_EQ(textOf("lblLevel", 6), "6");
    // Four to a row: the fifth tile starts the second.
    EXPECT_EQ(driver().element("lblLevel", 5).localToContent().y,
              driver().element("lblLevel", 8).localToContent().y);
    EXPECT_GT(driver().element("lblLevel", 5).localToContent().y,
              driver().element("lblLevel", 4).localToContent().y);
    press("btnArenaItem");
    ASSERT_TRUE(reaches("pop_match_duel_goal"));
    EXPECT_EQ(textOf("lblGrade"), "Bronze Acorn-6");

    // The last medal: there is no next one to name, and tile 8 has seven cleared tiles before it.
    setPlace(4, 8);
    openHub();
    tapCell(HOME_ARENA);
    EXPECT_EQ(textOf("lblMedal"), "Crystal Crown");
    EXPECT_FALSE(isShown("lblNextMedal"));
    EXPECT_EQ(driver().elements("sprCleared").size(), 7);
}

TEST_F(DuelPlay, ALostDuelKillsTheSporelingUntilItIsRevived) {
    // With 8 hit points and no strength in any stat, the sporeling is meant to lose.
    giveSporeling(FIRST_MUSHROOMS, 8, 0);
    setPlace(1, 3);
    challenge();
    press("btnOKAuto");
    ASSERT_TRUE(finishes());
    wait(1s);
    EXPECT_TRUE(isShown("lblFailed"));
    EXPECT_EQ(duel().duel().player.hp(), 0);
    // A defeat sends the place from tile 3 back to tile 1 but keeps the medal.
    EXPECT_EQ(place(), std::tuple(1, 1, 0));
    EXPECT_FALSE(mgr_game().sporeling.isSporelingAvailable());

    press("btnBack");
    ASSERT_TRUE(reaches("scn_map"));
    wait(1s);
    EXPECT_EQ(scenes().overlayName(), "");
    tapCell(HOME_ARENA);
    EXPECT_THAT(textOf("lblMsg"), testing::HasSubstr("living sporeling"));
    press("btnOk");

    mgr_game().sporeling.setSporelingAlive(true);
    tapCell(HOME_ARENA);
    ASSERT_EQ(scenes().overlayName(), "pop_arena");
    // Back on tile 1, so nothing counts as cleared and one tile is open again.
    EXPECT_EQ(driver().elements("sprCleared").size(), 0);
    EXPECT_EQ(driver().elements("btnArenaItem").size(), 1);
}

TEST_F(DuelPlay, RunningFromADuelLosesTheSporeling) {
    giveSporeling(FIRST_MUSHROOMS, 50, 10);
    setPlace(1, 4);
    challenge();
    press("btnOK");
    ASSERT_TRUE(awaitTurn());
    press("btnQuit");
    press("btnCancel");
    // Cancelling must give the move back; otherwise the duel would wait for a player who cannot
    // act.
    EXPECT_TRUE(player.canMove());
    press("btnQuit");
    EXPECT_THAT(textOf("lblMsg"), testing::HasSubstr("Run from this duel"));
    press("btnOk");
    ASSERT_TRUE(reaches("scn_map"));
    // Running away removes the sporeling altogether, whereas a lost duel leaves it dead and able
    // to be revived. The place falls to tile 1 in both.
    EXPECT_EQ(mgr_game().getString("sporeling"), "");
    EXPECT_EQ(place(), std::tuple(1, 1, 1));
}

TEST_F(DuelPlay, AGameClosedDuringADuelKeepsTheSporelingAndItsPlace) {
    giveSporeling(FIRST_MUSHROOMS, 50, 10);
    setPlace(1, 2);
    challenge();
    press("btnOK");
    ASSERT_TRUE(awaitTurn());
    player.playFor({});
    wait(300ms);
    // Closes the game 300 milliseconds after a swap, in the middle of a duel.
    quit();

    // Unlike running away, this costs nothing: tile 2 and the sporeling remain, and the same
    // challenge can be taken again.
    EXPECT_EQ(place(), std::tuple(1, 2, 1));
    EXPECT_TRUE(mgr_game().sporeling.isSporelingAvailable());
    challenge();
    EXPECT_EQ(textOf("lblGrade"), "Bronze Acorn-2");
}

TEST_F(DuelPlay, ADamagedSporelingStillFights) {
    // The text has no stats and names a mushroom called "nothing" before a real one. The duel must
    // still work out hit points from it, 18 here.
    mgr_game().set("sporeling", "mushrooms:nothing#mushroom_1_2|alive:true");
    challenge();
    press("btnOKAuto");
    EXPECT_EQ(duel().duel().player.maxhp, 18);
    // Who wins does not matter; the duel has to come to an end.
    ASSERT_TRUE(finishes());
}

}  // namespace
}  // namespace velmora
