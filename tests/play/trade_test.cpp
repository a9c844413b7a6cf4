/*
 * Plays the two trades of the home land: an appraiser who turns mystery caps into mushrooms, and a
 * goblin who takes six things of a list for a reward. Each test lays out the bag, opens the hub
 * and meets the NPC until the trade's screen comes up. What was paid and gained is then read from
 * the bag, and how far the NPC's story went from the numbers "npc_appraiser" and "npc_goblin".
 * Some tests also close the game, during a trade or after it, to see that nothing is lost or given
 * twice.
 */
#include "support/adventure_fixtures.h"
#include "support/hub_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// At 60 frames a second, 200 frames last 3333 ms, which leaves 67 ms, or four frames, to spare.
constexpr Millis AN_APPRAISAL = 3400ms;  // 200 frames, and a few more.

struct Trade : HubTest {
    Amount held(std::string_view itemId) { return mgr_game().bag.getItemAmount(itemId); }
    void give(const std::string& itemId, Amount amount = 1) {
        mgr_game().bag.addItemToBag(Bag::ANY_SLOT, itemId, amount);
    }

    /// Taps the NPC and hears it out, which opens its trade when it has one.
    void meet(CellPos npc) {
        // The land takes no touch for a moment after one arrives on it.
        driver().waitUntil([this] { return !hub().map()->isLock; });
        tapCell(npc);
        EXPECT_TRUE(hearOut());
    }

    /// The screen's count, not the item icon's.
    std::string amountShown() { return textOf("lblAmount", 1); }

    // Runs one appraisal up to its result without claiming it. While it runs the player can
    // neither leave nor claim, and afterwards claiming is open.
    void appraise() {
        press("btnBegin");
        EXPECT_FALSE(isEnabled("btnQuit"));
        EXPECT_FALSE(isEnabled("btnClaim"));
        wait(AN_APPRAISAL);
        EXPECT_TRUE(isEnabled("btnClaim"));
    }

    /// What the appraisals gave.
    Amount results() {
        // Which of these mushrooms an appraisal gives is left open, so the tests count them
        // together.
        Amount total = 0;
        for (const char* itemId : {"mushroom_1_5", "mushroom_1_6", "mushroom_2_5", "mushroom_2_6"}) {
            total += held(itemId);
        }
        return total;
    }
};

TEST_F(Trade, AResultIsLeftBehindInAFullBagAndTwoMoreAreAppraised) {
    // The caps must go in before the pebbles, since a full bag would have no slot left for them.
    give("mystery_cap", 3);
    fillBag(mgr_game().bag);
    openHub();
    meet(HOME_APPRAISER);
    // In a new game the first talk does not lead to the trade yet, so he is met twice. Once
    // "npc_appraiser" stands at 16, one meeting is enough.
    meet(HOME_APPRAISER);
    ASSERT_TRUE(reaches("scn_appraisal"));
    EXPECT_THAT(amountShown(), HasSubstr("3"));
    EXPECT_FALSE(isShown("lblWarning"));

    appraise();
    // The cap is spent although the result is still unclaimed.
    EXPECT_EQ(held("mystery_cap"), 2);
    press("btnClaim");
    EXPECT_EQ(textOf("lblMsg"), app().core.mgr_lang.getString("msgbox.bag_full_abandon_this"));
    // Cancelling keeps the result on the table, so it can be claimed again. Only the confirmed
    // question gives it up.
    press("btnCancel");
    EXPECT_TRUE(isEnabled("btnClaim"));
    press("btnClaim");
    press("btnOk");
    EXPECT_FALSE(isShown("btnClaim"));
    EXPECT_FALSE(isShown("btnBegin"));
    wait(2s);
    EXPECT_FALSE(isShown("layerItem"));
    press("btnOK");
    ASSERT_TRUE(reaches("scn_map"));
    // A result left behind does not move the story on. It goes to 17 with the first one that
    // reaches the bag.
    EXPECT_EQ(mgr_game().getInt("npc_appraiser"), 16);
    EXPECT_EQ(results(), 0);

    // Two appraisals are still to come and may give different mushrooms, which need a slot each.
    for (int slot = 0; slot < 2; ++slot) {
        mgr_game().bag.removeItemByBagId(mgr_game().bag.getBagIdByItemId("shiny_pebble"));
    }
    meet(HOME_APPRAISER);
    ASSERT_TRUE(reaches("scn_appraisal"));
    EXPECT_TRUE(isShown("layerItem"));
    appraise();
    press("btnClaim");
    EXPECT_TRUE(sawTip("tip.get_item"));
    EXPECT_EQ(results(), 1);
    EXPECT_EQ(mgr_game().getInt("npc_appraiser"), 17);
    // One cap is left, so the screen is ready for it.
    EXPECT_TRUE(isShown("btnBegin"));
    EXPECT_FALSE(isShown("lblResult"));
    EXPECT_THAT(amountShown(), HasSubstr("1"));
    EXPECT_TRUE(isEnabled("btnQuit"));

    appraise();
    EXPECT_EQ(held("mystery_cap"), 0);
    press("btnClaim");
    EXPECT_EQ(results(), 2);
    EXPECT_FALSE(isShown("btnBegin"));
    wait(1s);
    EXPECT_FALSE(isShown("layerItem"));
    press("btnOK");
    ASSERT_TRUE(reaches("scn_map"));

    quit();
    EXPECT_EQ(mgr_game().getInt("npc_appraiser"), 17);
    EXPECT_EQ(held("mystery_cap"), 0);
    EXPECT_EQ(results(), 2);
}

TEST_F(Trade, AnAppraisalCutShortByClosingTheGameEndsInItsResult) {
    give("mystery_cap");
    openHub();
    meet(HOME_APPRAISER);
    meet(HOME_APPRAISER);
    ASSERT_TRUE(reaches("scn_appraisal"));
    press("btnBegin");
    // One second is well short of the 3.4 that an appraisal takes, so the game closes in the
    // middle of it.
    wait(1s);
    quit();
    EXPECT_EQ(held("mystery_cap"), 0);

    openHub();
    meet(HOME_APPRAISER);
    ASSERT_TRUE(reaches("scn_appraisal"));
    // The cap is already gone, so the screen must come back with the finished result: there is
    // nothing to begin, and no leaving before it is claimed.
    EXPECT_FALSE(isShown("btnBegin"));
    EXPECT_FALSE(isShown("lblWarning"));
    EXPECT_FALSE(isEnabled("btnQuit"));
    press("btnClaim");
    EXPECT_EQ(results(), 1);
    EXPECT_EQ(mgr_game().getInt("npc_appraiser"), 17);
    EXPECT_TRUE(isShown("btnOK"));

    quit();
    openHub();
    meet(HOME_APPRAISER);
    ASSERT_TRUE(reaches("scn_appraisal"));
    // The claimed result must not come back on the next visit. With no caps left the screen shows
    // its warning instead.
    EXPECT_TRUE(isShown("lblWarning"));
    EXPECT_TRUE(isShown("btnBegin"));
}

TEST_F(Trade, WithNothingToAppraiseOnlyTheBagAndTheWayOutRemain) {
    mgr_game().set("npc_appraiser", 16);
    openHub();
    meet(HOME_APPRAISER);
    ASSERT_TRUE(reaches("scn_appraisal"));
    EXPECT_TRUE(isShown("lblWarning"));
    EXPECT_FALSE(isEnabled("btnBegin"));
    // A press on the disabled button must start nothing, so no progress label may appear.
    press("btnBegin");
    EXPECT_FALSE(isShown("lblProcess"));
    press("btnBag");
    EXPECT_TRUE(isShown("btnClose"));
    press("btnClose");
    press("btnQuit");
    EXPECT_TRUE(reaches("scn_map"));
    EXPECT_EQ(mgr_game().getInt("npc_appraiser"), 16);
}

TEST_F(Trade, GrubSwapsSixOfHisListForHisChestAndThenSixMoreForALantern) {
    const IdList firstList{"mushroom_1_1", "mushroom_1_2", "mushroom_1_3", "mushroom_1_4", "mushroom_1_5"};
    // With the loop below this makes four of the first mushroom and one of each other: eight
    // pieces, but only five different things of the list. Six different ones are needed, so the
    // first attempt is refused and takes nothing.
    give("mushroom_1_1", 3);
    for (const std::string& itemId : firstList) {
        give(itemId);
    }
    openHub();
    meet(HOME_GOBLIN);
    meet(HOME_GOBLIN);
    ASSERT_TRUE(reaches("scn_goblin_exchange"));
    EXPECT_EQ(driver().elements("icon_right").size(), 5u);
    press("btnOK");
    EXPECT_EQ(textOf("lblMsg"), app().core.mgr_lang.getString("msgbox.goblin_items_incomplete"));
    press("btnOk");
    EXPECT_EQ(held("mushroom_1_1"), 4);
    press("btnQuit");
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_EQ(mgr_game().getInt("npc_goblin"), 12);

    give("mushroom_2_2");
    fillBag(mgr_game().bag);
    meet(HOME_GOBLIN);
    ASSERT_TRUE(reaches("scn_goblin_exchange"));
    // The whole bag is kept for comparison, because a swap refused for lack of room must not have
    // taken any of the six.
    const ItemList before = mgr_game().bag.getItemsFromBag();
    press("btnOK");
    // Room for the chest is needed before the swap. The slots that the traded single mushrooms
    // would free do not count.
    EXPECT_TRUE(sawTip("tip.bag_full"));
    EXPECT_EQ(mgr_game().bag.getItemsFromBag(), before);
    EXPECT_TRUE(reaches("scn_goblin_exchange"));

    press("btnBag");
    mgr_game().bag.removeItemByBagId(mgr_game().bag.getBagIdByItemId("shiny_pebble"));
    press("btnClose");
    press("btnOK");
    EXPECT_TRUE(sawTip("tip.get_item"));
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_EQ(held("goblin_chest"), 1);
    // One piece of each of the six goes, so the pile of four keeps three while the single ones are
    // used up.
    EXPECT_EQ(held("mushroom_1_1"), 3);
    for (const char* itemId :
         {"mushroom_1_2", "mushroom_1_3", "mushroom_1_4", "mushroom_1_5", "mushroom_2_2"}) {
        EXPECT_EQ(held(itemId), 0) << itemId;
    }
    EXPECT_EQ(mgr_game().getInt("npc_goblin"), 13);
    EXPECT_TRUE(hearOut());  // His thanks.

    // The lantern's list is eight long, and the bag holds seven of them: the last is kept.
    for (const char* itemId :
         {"acorn", "feather", "snail_shell", "mushroom_3_1", "mushroom_3_2", "mushroom_3_3"}) {
        // The bag is still full, so a pebble has to leave before each new thing can go in.
        mgr_game().bag.removeItemByBagId(mgr_game().bag.getBagIdByItemId("shiny_pebble"));
        give(itemId);
    }
    meet(HOME_GOBLIN);
    ASSERT_TRUE(reaches("scn_goblin_exchange"));
    press("btnOK");
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_EQ(held("mushroom_4_6"), 1);
    EXPECT_EQ(held("mushroom_3_2"), 0);
    EXPECT_EQ(held("mushroom_3_3"), 1);

    quit();
    // The first swap moved the story from 12 to 13, and the second one leaves it there.
    EXPECT_EQ(mgr_game().getInt("npc_goblin"), 13);
    EXPECT_EQ(held("goblin_chest"), 1);
    EXPECT_EQ(held("mushroom_4_6"), 1);
    EXPECT_EQ(held("mushroom_3_3"), 1);
}

}  // namespace
}  // namespace velmora
