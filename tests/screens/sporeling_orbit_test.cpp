/*
 * Steps the mushrooms' orbit frame by frame and checks where they turn, on which side and in front
 * of or behind the fog, and how large they are drawn on the way.
 */
#include <gmock/gmock.h>

#include "screens/economy/scn_match_sporeling_succ.h"

namespace velmora {
namespace {

using Orbit = SporelingSuccessScene::Orbit;

TEST(SporelingOrbitTest, TheFirstMushroomSwingsLeftBehindTheFogThenRightInFront) {
    Orbit orbit{.step = {0.35, 0.35}};
    Point place;
    int frames = 0;
    while (!orbit.inFront) {
        place = orbit.move(place);
        ++frames;
    }
    // After 57 steps of 0.35 the mushroom is 19.95 out, still within 20. The 58th takes it to
    // 20.3, where it turns and comes to the front.
    EXPECT_EQ(frames, 58);
    EXPECT_NEAR(place.x, -20.3, 1e-9);
    place = orbit.move(place);
    EXPECT_NEAR(place.x, -19.95, 1e-9);
    EXPECT_TRUE(orbit.inFront);
}

TEST(SporelingOrbitTest, TheOthersTurnOnTheirOwnSidesAndEveryoneGrowsInTheMiddle) {
    Orbit orbit{.step = {-0.24, 0}};
    Point place;
    while (!orbit.inFront) {
        place = orbit.move(place);
    }
    EXPECT_GT(place.x, 20);
    EXPECT_EQ(place.y, 0);
    while (orbit.inFront) {
        place = orbit.move(place);
    }
    EXPECT_LT(place.x, -20);

    // The scale falls by 0.1 for each unit from the middle, on either side, and stops at 0.8: at
    // -6 it is 2 - 0.6 = 1.4.
    EXPECT_DOUBLE_EQ(Orbit::scaleAt(0), 2);
    EXPECT_DOUBLE_EQ(Orbit::scaleAt(-6), 1.4);
    EXPECT_DOUBLE_EQ(Orbit::scaleAt(12), 0.8);
    EXPECT_DOUBLE_EQ(Orbit::scaleAt(20.3), 0.8);
}

}  // namespace
}  // namespace velmora
