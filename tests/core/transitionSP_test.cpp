/*
 * Runs sequences of transitions on a group and checks its values at chosen times. A sequence plays
 * its steps one after another, belongs to one object and calls its final callback once at the end,
 * unless it loops, is cancelled or loses that object. The tests count these calls in done, which
 * makes a missing or repeated ending visible.
 */
#include "core/transitionSP.h"

#include <gmock/gmock.h>

#include "core/tinyutils.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

class SequenceTest : public testing::Test, public TestPlatform {
protected:
    Group& object = stage.add<Group>();
    int done = 0;
    std::function<void()> onDone = [this] { ++done; };
};

TEST_F(SequenceTest, StepsWithoutTimeApplyAtOnceAndTheRestInOrder) {
    transitionSP::to(object,
                     {{.time = 0ms, .alpha = 0, .delay = 1s},
                      {.time = 300ms, .alpha = 1, .onComplete = [] { FAIL(); }},
                      {.time = 100ms},
                      {.time = 0ms, .x = 7}},
                     onDone);
    // A step without time applies within the call, and its delay of 1 s is ignored.
    EXPECT_EQ(object.alpha, 0);
    wait(350ms);
    // At 350 ms the fade of 300 ms is over and the step without values is still running, which
    // serves as a pause of 100 ms.
    EXPECT_EQ(std::tuple(object.alpha, object.x, done), std::tuple(1, 0, 0));
    wait(50ms);
    EXPECT_EQ(std::tuple(object.x, done), std::tuple(7, 1));
}

TEST_F(SequenceTest, OneThatTakesNoTimeEndsInsideTheCallAndNeverLoops) {
    transitionSP::to(object, {}, onDone);
    EXPECT_EQ(done, 1);
    // A loop whose steps take no time would never leave the call, so it does not repeat, and
    // onDone is not called for it either.
    transitionSP::to(object, {}, onDone, true);
    const Transition loop = transitionSP::to(object, {{.time = 0ms, .x = 1}}, onDone, true);
    EXPECT_FALSE(loop.tween().isPending());
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, LoopRunsUntilCancelledAndStopsWhereItIs) {
    const Transition loop = transitionSP::to(
        object, {{.time = 100ms, .x = 10, .delta = true}, {.time = 100ms, .y = 10, .delta = true}}, onDone,
        true);
    wait(350ms);
    transitionSP::cancel(loop);
    wait(1s);
    // Cancelling a second time has no effect.
    transitionSP::cancel(loop);
    // The steps add to the current value: x gains 10 in the first and third 100 ms, y gains 10 in
    // the second and half of that in the last 50 ms.
    EXPECT_EQ(object.x, 20);
    EXPECT_NEAR(object.y, 15, 1e-6);
    EXPECT_EQ(done, 0);
}

TEST_F(SequenceTest, DiesWithItsTargetEvenWhileMovingAnother) {
    Group& other = stage.add<Group>();
    transitionSP::toTargets(object, {{{.time = 100ms, .x = 5}, other}, {{.time = 0ms, .y = 5}, other}},
                            onDone);
    wait(50ms);
    // The steps move other, but the sequence belongs to object, so its removal stops them halfway
    // and the y step is not applied.
    object.removeSelf();
    wait(1s);
    EXPECT_GT(other.x, 0);
    EXPECT_EQ(other.y, 0);
    EXPECT_EQ(done, 0);
}

TEST_F(SequenceTest, NumberedSequencesStopSinglyOrTogether) {
    tinyutils::TransList list;
    const int first = list.newTrans(object, {{.time = 100ms, .x = 1}});
    list.newTrans(object, {{.time = 100ms, .y = 1}});
    list.newTrans(object, {{.time = 200ms}}, onDone);
    list.stopTrans(first);
    // Only three sequences were made, so 4 is an unknown number and is ignored.
    list.stopTrans(4);
    wait(100ms);
    // The second sequence has ended by now with y at 1; the third needs 200 ms and is stopped
    // before it can call onDone.
    list.clearTrans();
    wait(1s);
    EXPECT_EQ(object.position(), (Point{0, 1}));
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace velmora
