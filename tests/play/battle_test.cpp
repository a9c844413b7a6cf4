/*
 * Plays battles and the victory screen that follows them, checking what a won, lost or abandoned
 * fight leaves behind. Some tests open a scene directly and take its default parameters, others go
 * there from the map with their own stage and quest. Coins, quest progress and loot are read from
 * the game's state, since the labels may still be counting up.
 */
#include "screens/battle/scn_battle.h"
#include "support/adventure_fixtures.h"
#include "support/play_test.h"

namespace velmora {
namespace {

class BattleTest : public PlayTest {
protected:
    /// Of any kind that the sample stage drops.
    Amount lootInBag() {
        return mgr_game().bag.getItemAmount("slime_jelly") + mgr_game().bag.getItemAmount("beetle_shell");
    }
    // The map is opened first, so a lost or abandoned fight starts from the scene it is expected
    // to return to.
    void go(const std::string& scene, std::any params) {
        open("scn_map");
        scenes().go(scene, fade(300ms), std::move(params));
    }
};

TEST_F(BattleTest, ABossBattleRunsThroughAPauseToItsClaimedLoot) {
    open("scn_battle");
    wait(8s);
    press("btnPause");
    const std::string health = textOf("lblCaption", 1);
    wait(60s);
    EXPECT_EQ(textOf("lblCaption", 1), health);
    press("btnResume");
    // Coming back from the background leaves the battle paused, so it needs a second Resume press
    // to go on.
    app().engine.send(AppEvent::Suspend);
    app().engine.send(AppEvent::Resume);
    press("btnResume");

    ASSERT_TRUE(reaches("scn_victory", 90s));
    EXPECT_TRUE(sawTip("tip.boss_coming"));
    const Amount killed = mgr_game().getInt("monster_killed");
    // The stage brings six or eight monsters and the boss is one more. At 5 coins each that makes
    // 35 or 45 coins.
    EXPECT_THAT(killed, testing::AnyOf(6 + 1, 8 + 1));
    EXPECT_EQ(mgr_game().getInt("coins"), 5 * killed);
    wait(1s);
    EXPECT_EQ(textOf("lblCoin"), std::to_string(5 * killed));
    EXPECT_EQ(textOf("lblSoul"), mgr_game().getString("souls"));

    press("btnClaim");
    EXPECT_TRUE(sawTip("tip.get_item"));
    EXPECT_FALSE(isShown("btnClaim2"));
    press("btnOK");
    EXPECT_TRUE(reaches("scn_map"));
    quit();
    EXPECT_GT(lootInBag(), 0);
}

TEST_F(BattleTest, AFallenOrRetreatingFighterGoesBackToTheMapWithNothing) {
    // "war#" is the quest with no progress. Defeat and retreat must leave it so, and the win at
    // the end turns it into "war#1".
    mgr_game().set("quests_current", "war#");
    go("scn_battle", BattleParams{.distribution = "3", .questId = "war"});
    ASSERT_TRUE(driver().waitUntil([&] { return isShown("layerDefeat"); }, 120s));
    EXPECT_FALSE(isShown("btnPause"));
    EXPECT_TRUE(reaches("scn_map"));

    go("scn_battle", BattleParams{.distribution = "1", .questId = "war"});
    wait(8s);
    press("btnPause");
    press("btnRetreat");
    EXPECT_TRUE(reaches("scn_map"));
    EXPECT_EQ(mgr_game().getInt("coins"), 0);
    EXPECT_EQ(mgr_game().getString("quests_current"), "war#");

    go("scn_battle", BattleParams{.distribution = "1", .questId = "war"});
    EXPECT_TRUE(reaches("scn_victory", 60s));
    EXPECT_EQ(mgr_game().getString("quests_current"), "war#1");
}

TEST_F(BattleTest, LootIsKeptOrAbandonedWhenTheBagIsFull) {
    open("scn_victory");
    fillBag(mgr_game().bag);
    // With a full bag both claiming and leaving ask first. Cancelling, or looking into the bag,
    // keeps the loot on offer; confirming after btnClaim2 gives it up.
    press("btnClaim");
    press("btnCancel");
    press("btnBag");
    wait(1s);
    press("btnClose");
    wait(1s);
    press("btnBack");
    press("btnCancel");
    press("btnClaim2");
    press("btnOk");
    EXPECT_FALSE(isShown("btnClaim"));
    press("btnBack");
    EXPECT_TRUE(reaches("scn_map"));
    EXPECT_EQ(lootInBag(), 0);

    open("scn_victory");
    // Opening the victory screen pays its 45 coins, whatever becomes of the loot, so two visits
    // make 90.
    EXPECT_EQ(mgr_game().getInt("coins"), 2 * 45);
    press("btnBack");
    press("btnOk");
    EXPECT_TRUE(reaches("scn_map"));
}

TEST_F(BattleTest, LuckBringsRareLootAndAnUnknownStageNone) {
    mgr_game().set("luck", 100);
    open("scn_victory");
    press("btnClaim2");
    EXPECT_EQ(mgr_game().bag.getItemAmount("toad_crown"), 1);

    scenes().go("scn_victory", {}, VictoryParams{.distribution = "none", .summary_coins = 30});
    // Ten frames catch the coin label part way, at 10 of 30. Without loot the screen goes straight
    // to btnOK.
    wait(10 * FRAME_TIME);
    EXPECT_EQ(textOf("lblCoin"), "10");
    EXPECT_TRUE(isShown("btnOK"));
    EXPECT_FALSE(isShown("btnClaim"));
}

}  // namespace
}  // namespace velmora
