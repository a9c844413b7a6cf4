/*
 * Checks what a goblin hut earns while the player is away and how that is paid out. A stored
 * moment marks the start of an absence; the amount owed follows from the time since then and from
 * the hut on the home land, and paying sets the moment back to 0. Because 0 stands for no absence
 * and a moment already stored is kept, earnings run from the first departure until they are paid.
 */
#include "game/offline_earnings.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

constexpr Epoch LEFT = 1'800'000'000;

class OfflineEarningsTest : public testing::Test, public TestGame {
protected:
    /// A goblin hut of the first level earns 0.5 mushrooms, 3 coins and 0.005 gems a minute, up to 60, 600
    /// and 1.
    void build(std::string_view land, const std::string& buildId = "goblinhut_1",
               CellState state = MAPCELLSTATE_IDLE) {
        MapSettings records = mgr_game.buildings.getMapSettings(land);
        records["2_2"] = {.buildId = buildId, .state = state};
        mgr_game.buildings.setMapSettings(land, records);
    }
    // Sets the start of the absence anew on each call, so calls within a test do not depend on
    // each other.
    std::optional<OfflineEarnings> after(Epoch seconds) {
        mgr_game.set(OfflineEarnings::SINCE, LEFT);
        return OfflineEarnings::owed(mgr_game, LEFT + seconds);
    }
};

TEST_F(OfflineEarningsTest, EachMinuteEarnsUpToTheHutsLimitsLessOne) {
    build("mushroom_land");
    // One whole minute would give 3 - 1 = 2 coins, yet under two minutes nothing at all is owed.
    EXPECT_EQ(after(119), std::nullopt);
    struct Case {
        Epoch seconds;
        Amount mushrooms, coins, gems;
    };
    // Whole minutes times the rate, less one, then held between 0 and the limit: 30:59 counts as
    // 30 minutes and gives 15 - 1 = 14 mushrooms, 90 - 1 = 89 coins and, from 0.15 gems, 0. After
    // 400 minutes, 1200 - 1 coins are cut to 600.
    const Case cases[] = {{120, 0, 5, 0}, {Epoch{30} * 60 + 59, 14, 89, 0}, {Epoch{400} * 60, 60, 600, 1}};
    for (const Case& expected : cases) {
        const auto owed = after(expected.seconds);
        ASSERT_TRUE(owed) << expected.seconds;
        EXPECT_EQ(owed->mushrooms, expected.mushrooms) << expected.seconds;
        EXPECT_EQ(owed->coins, expected.coins) << expected.seconds;
        EXPECT_EQ(owed->gems, expected.gems) << expected.seconds;
    }
    EXPECT_EQ(after(-3600), std::nullopt);  // A clock set back.
}

TEST_F(OfflineEarningsTest, OnlyAHutOnTheHomeLandEarnsAndAlreadyWhileItIsBuilt) {
    EXPECT_EQ(after(3600), std::nullopt);
    build("forest_land");
    EXPECT_EQ(after(3600), std::nullopt);
    build("mushroom_land", "goblinhut_2", MAPCELLSTATE_BUILDING);
    // The hut of level 2 brings 6 coins a minute: 60 x 6 - 1 = 359.
    EXPECT_EQ(after(3600)->coins, 359);

    mgr_game.set(OfflineEarnings::SINCE, 0);
    EXPECT_EQ(OfflineEarnings::owed(mgr_game, LEFT), std::nullopt);
}

TEST_F(OfflineEarningsTest, TheFirstUnclaimedAbsenceCounts) {
    OfflineEarnings::noteAbsence(mgr_game, LEFT);
    OfflineEarnings::noteAbsence(mgr_game, LEFT + 500);
    EXPECT_EQ(mgr_game.getInt(OfflineEarnings::SINCE), LEFT);
}

TEST_F(OfflineEarningsTest, PayingFillsTheStoreCountsEverythingAndEndsTheAbsenceInOneSave) {
    mgr_game.set("mushroom_max", 100);
    mgr_game.set("mushroom", 95);
    mgr_game.set("coin", 100);
    mgr_game.set(OfflineEarnings::SINCE, LEFT);
    const double saves = saveCount();

    OfflineEarnings{.mushrooms = 10, .coins = 50, .gems = 2}.pay(mgr_game);
    EXPECT_EQ(saveCount(), saves + 1);
    EXPECT_EQ(mgr_game.getInt("mushroom"), 100);
    // The total counts all 10 mushrooms although only 5 fitted in the store.
    EXPECT_EQ(mgr_game.getInt("sum_mushroom_total"), 10);
    EXPECT_EQ(mgr_game.getInt("coin"), 150);
    EXPECT_EQ(mgr_game.getInt("sum_coin_total"), 50);
    EXPECT_EQ(mgr_game.getInt("gem"), 12);
    EXPECT_EQ(mgr_game.getInt(OfflineEarnings::SINCE), 0);

    mgr_game.set("mushroom", 130);  // Above the limit already: it keeps what it has.
    OfflineEarnings{.mushrooms = 10}.pay(mgr_game);
    EXPECT_EQ(mgr_game.getInt("mushroom"), 130);
}

}  // namespace
}  // namespace velmora
