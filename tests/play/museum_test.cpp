/*
 * Donates a mushroom in the museum on the player's land and checks that its showcase, the counter
 * and the saved data agree, also after the game is quit and opened again. It then checks that the
 * separate museum scene leads back to the map.
 */
#include "support/hub_test.h"

namespace velmora {
namespace {

struct MuseumPlay : HubTest {
    void openTheMuseum() {
        openHubWith(HOME_PLOT, "museum_2");
        tapCell(HOME_PLOT);
        ASSERT_TRUE(reaches("pop_museum"));
    }
    int shown(std::string_view id) { return static_cast<int>(driver().elements(id).size()); }
};

TEST_F(MuseumPlay, ADonationLightsItsShowcaseKeepsTheMushroomAndCountsOnce) {
    mgr_game().bag.addItemToBag(Bag::ANY_SLOT, "mushroom_2_1", 1);
    openTheMuseum();
    EXPECT_EQ(textOf("lblLevel"), "Hall 2");
    press("btnNext");
    // The museum_2 building ends at Hall 2, so the next button changes nothing.
    EXPECT_EQ(textOf("lblLevel"), "Hall 2");
    ASSERT_EQ(shown("btnDonate"), 6);
    EXPECT_EQ(shown("lblCollected"), 0);
    EXPECT_TRUE(isEnabled("btnDonate", 1));
    EXPECT_FALSE(isEnabled("btnDonate", 2));

    // The second showcase has no mushroom in the bag, so pressing its disabled button must not
    // count.
    press("btnDonate", 2);
    EXPECT_EQ(mgr_game().getInt("sum_museum_donate"), 0);
    press("btnDonate", 1);
    EXPECT_EQ(mgr_game().getInt("sum_museum_donate"), 1);
    // Donating does not use up the mushroom.
    EXPECT_EQ(mgr_game().bag.getItemAmount("mushroom_2_1"), 1);
    EXPECT_EQ(shown("btnDonate"), 5);
    EXPECT_EQ(shown("lblCollected"), 1);

    press("btnPrev");
    EXPECT_EQ(textOf("lblLevel"), "Hall 1");
    EXPECT_EQ(shown("lblCollected"), 0);
    press("btnPrev");
    EXPECT_EQ(textOf("lblLevel"), "Hall 1");
    press("btnClose");
    EXPECT_EQ(scenes().overlay(), nullptr);

    quit();
    EXPECT_EQ(mgr_game().properties.getTable("museum")["mushroom_2_1"], Value(1));
    openTheMuseum();
    EXPECT_EQ(textOf("lblLevel"), "Hall 2");
    EXPECT_EQ(shown("lblCollected"), 1);
    EXPECT_EQ(mgr_game().getInt("sum_museum_donate"), 1);
}

TEST_F(MuseumPlay, TheSceneOfTheHallsLeadsBackToTheLand) {
    open("scn_museum");
    EXPECT_EQ(textOf("lblLevel"), "Hall 3");
    press("btnClose");
    EXPECT_TRUE(reaches("scn_map"));
}

}  // namespace
}  // namespace velmora
