/*
 * Checks that display objects and their physics bodies move together, with the world stepped by
 * hand, one step for each frame of the time asked for. The fixture's floor is placed before it
 * gets its body, and balls are likewise moved into position first.
 */
#include "platform/physics.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace velmora {
namespace {

/// A floor whose top is at y = 100, from x = -200 to 200.
class PhysicsTest : public testing::Test, public TestPlatform {
protected:
    PhysicsTest() {
        floor.y = 150;
        physics.addStaticBody(floor, {400, 100}, {.friction = 1});
    }

    // Gravity of 10 at a scale of 90 accelerates a ball by 900 display units per second squared.
    Physics physics{{0, 10}, 90};
    Group& floor = stage.add<Group>();

    Group& addBall(Point point, Material material = {}) {
        Group& ball = stage.add<Group>();
        ball.moveTo(point);
        physics.addDynamicBody(ball, 10, material);
        return ball;
    }
    void run(Millis time) {
        for (int frame = 0; frame < framesIn(time); ++frame) {
            physics.step();
        }
    }
};

TEST_F(PhysicsTest, BallsFallAtTheWorldsScaleAndPassThroughEachOther) {
    Group& falling = addBall({0, -1000});
    Group& resting = addBall({0, 100});
    // Starts left of the resting ball and crosses it at about half a second; the resting ball must
    // not be pushed aside.
    Group& sliding = addBall({-50, 100});
    physics.setVelocity(sliding, {100, 0});
    run(1s);

    // Half of 900 times one second squared is a fall of 450, and the speed by then is 900.
    EXPECT_NEAR(falling.y, -1000 + 450, 10);
    EXPECT_NEAR(physics.velocity(falling).y, 900, 1);
    EXPECT_NEAR(sliding.x, 50, 1);
    EXPECT_NEAR(resting.x, 0, 0.01);
    EXPECT_NEAR(resting.y, 100, 1);
}

TEST_F(PhysicsTest, ABodyFollowsItsObjectAndGoesWithIt) {
    Group& ball = addBall({0, 100});
    run(2s);
    // Even a static body follows its object: the floor now spans x = 800 to 1200, leaving nothing
    // under the ball. While paused the ball still hangs at 100, and a second after resuming it has
    // dropped.
    floor.x = 1000;
    physics.pause();
    run(1s);
    EXPECT_NEAR(ball.y, 100, 1);
    physics.resume();
    run(1s);
    EXPECT_GT(ball.y, 400);

    ball.removeSelf();
    runFrames(1);
    physics.step();
    // Only the floor's body is left.
    EXPECT_EQ(physics.bodyCount(), 1);
}

}  // namespace
}  // namespace velmora
