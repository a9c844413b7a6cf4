/*
 * Checks when timers, signals, tweens and hops run, and that they fall silent when the Lifetime or
 * display object that owns them is gone. Callbacks made by note add a word to heard, so the order
 * of events can be compared as a list. Frames are advanced by hand, so each expected moment can be
 * worked out exactly.
 */
#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct SchedulerTest : testing::Test, TestPlatform {
    std::vector<std::string> heard;
    auto note(const std::string& what) {
        // Copies the word into the callback, which may run long after the argument is gone.
        return [this, what] { heard.push_back(what); };
    }
};

TEST_F(SchedulerTest, TimersFireOnTheirFrameInTheOrderOfTheirTimes) {
    lifetime.after(100ms, note("100"));
    lifetime.after(90ms, note("90"));
    // The inner timer is set while the first frame's timers run, and has to wait for the next
    // frame even with no delay.
    lifetime.after(0ms, [&] { lifetime.after(0ms, note("nested")); });
    runFrames(1);
    EXPECT_THAT(heard, ElementsAre());
    runFrames(4);
    EXPECT_THAT(heard, ElementsAre("nested"));
    // Six frames of a sixtieth of a second make 100 ms. The 90 ms timer falls between frames five
    // and six, so both are due now, and the earlier time goes first although it was set second.
    runFrames(1);
    EXPECT_THAT(heard, ElementsAre("nested", "90", "100"));
    EXPECT_EQ(engine.scheduler.timerCount(), 0);
}

TEST_F(SchedulerTest, ACallbackMayCancelItselfAndWhatIsDueInTheSameFrame) {
    Ticket repeating;
    Ticket victim;
    // The string is long enough to need memory of its own. Reading it after the cancel shows that
    // a callback stays whole until it returns, even if it cancels itself.
    repeating = lifetime.every(50ms, [&, kept = std::string(100, 'x')] {
        // True on the second run, at 100 ms, the frame in which victim is due as well.
        if (heard.size() == 1) {
            repeating.cancel();
            victim.cancel();
        }
        heard.push_back(kept.substr(99));
    });
    victim = lifetime.after(100ms, note("victim"));
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("x", "x"));
}

TEST_F(SchedulerTest, NothingRunsAfterItsLifetimeOrThatOnesParentEndsOrStops) {
    for (const bool stopping : {false, true}) {
        SCOPED_TRACE(stopping ? "stopped" : "ended");
        heard.clear();
        Lifetime parent(engine.scheduler);
        Lifetime work = parent.child();
        work.after(10ms, note("replaced"));
        // Assigning a new span ends the old one, so "replaced" is never heard.
        work = parent.child();
        work.after(10ms, note("kept"));
        runFrames(1);

        Signal<> signal;
        signal.connect(work, note("signal"));
        work.after(10ms, note("timer"));
        work.eachFrame(note("frame"));
        work.animate(
            {.time = 10ms}, [&](double) { heard.emplace_back("step"); }, note("complete"));
        // A guarded callback can be called by anyone at any time, but does nothing once its
        // lifetime is no longer active.
        const auto guarded = work.guard(note("guarded"));
        stopping ? parent.stop() : parent.end();
        // Work handed to a lifetime that has already ended or stopped must be dropped too.
        work.after(0ms, note("late"));
        signal.emit();
        guarded();
        wait(1s);
        EXPECT_THAT(heard, ElementsAre("kept"));
        // A stopped span is still there: what watches it, as a handle does, still finds it.
        EXPECT_EQ(work.isAlive(), stopping);
        // Ending or stopping the parent reaches the child in both cases.
        EXPECT_FALSE(work.isActive());
    }
}

TEST_F(SchedulerTest, ASignalThatNeverFiresLetsGoOfAListenerAsSoonAsItsOwnerEnds) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    Lifetime parent(engine.scheduler);
    Lifetime child = parent.child();
    Lifetime stopped(engine.scheduler);
    Lifetime ended(engine.scheduler);
    ended.end();
    auto signal = std::make_unique<Signal<>>();
    const Ticket cancelled = signal->connect(lifetime, note("cancelled"));
    // The listener now holds the only strong reference, so watched expires exactly when the
    // listener is destroyed.
    signal->connect(child, [held = std::move(held)] {});
    signal->connect(stopped, note("stopped"));
    signal->connect(ended, note("ended"));
    signal->connect(lifetime, note("kept"));
    // Five were connected, but the one whose owner had already ended was not kept.
    EXPECT_EQ(signal->size(), 4);

    cancelled.cancel();
    stopped.stop();
    parent.end();
    // Cancelling, stopping and ending each removed one listener without an emit: 4 - 3 = 1.
    EXPECT_EQ(signal->size(), 1);
    // What a listener holds goes with it, not with the next event.
    EXPECT_TRUE(watched.expired());
    signal->emit();
    EXPECT_THAT(heard, ElementsAre("kept"));

    // An owner that ends after its signal has gone finds nothing to let go of.
    Lifetime late(engine.scheduler);
    signal->connect(late, note("late"));
    signal.reset();
    late.end();
}

TEST_F(SchedulerTest, AListenerMayEndItsOwnOwnerAndAnotherWhileItRuns) {
    Signal<> signal;
    Lifetime first(engine.scheduler);
    Lifetime second(engine.scheduler);
    signal.connect(first, [&, kept = std::string(100, 'x')] {
        // Ends the owner of the running listener and that of the next one. The first must still
        // finish, the second be skipped and the third be reached.
        first.end();
        second.end();
        heard.push_back(kept.substr(99));
    });
    signal.connect(second, note("second"));
    signal.connect(lifetime, note("third"));
    signal.emit();
    EXPECT_THAT(heard, ElementsAre("x", "third"));
    EXPECT_EQ(signal.size(), 1);
}

TEST_F(SchedulerTest, ATweenEasesFromWhereTheObjectIsAfterItsDelay) {
    auto& box = stage.add<RectShape>(Rect{});
    box.tween({.time = 200ms,
               .x = 100,
               .transition = easing::inQuad,
               .delay = 100ms,
               .delta = true,
               .onStart = note("start"),
               .onComplete = note("complete")});
    wait(50ms);
    // Moved during the delay. The tween takes its starting point when the delay is over, so it
    // runs from x = 20, not 0.
    box.moveTo({20, 7});
    wait(150ms);
    // Halfway through the 200 ms, inQuad gives 0.5 * 0.5 = 0.25, and with delta set that is 20 +
    // 0.25 * 100 = 45.
    EXPECT_NEAR(box.x, 45, 1e-6);
    wait(100ms);
    // y has no target in the tween, so the 7 from moveTo stays.
    EXPECT_EQ(box.position(), (Point{120, 7}));
    EXPECT_THAT(heard, ElementsAre("start", "complete"));
}

TEST_F(SchedulerTest, ATweenStopsWhereItIsWhenCancelledAndDiesWithItsTarget) {
    auto& group = stage.add<Group>();
    auto& first = stage.add<RectShape>(Rect{});
    first.tween({.time = 200ms, .x = 100, .onComplete = note("cancelled")});
    group.add<RectShape>(Rect{}).tween({.time = 200ms, .x = 100, .onComplete = note("removed")});
    wait(100ms);
    first.cancelTweens();
    // Removing the group takes its child along, and the child's tween with it; onComplete is not
    // called for either tween.
    group.removeSelf();
    wait(1s);
    EXPECT_NEAR(first.x, 50, 1e-6);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(engine.scheduler.animationCount(), 0);
}

TEST_F(SchedulerTest, AHopPeaksHalfWay) {
    auto& box = stage.add<RectShape>(Rect{});
    box.hop({.from = {0, 100}, .to = {50, 120}, .height = 60, .time = 300ms, .onComplete = [&box] {
                 box.removeSelf();
             }});
    const Handle<RectShape> handle = box;
    wait(150ms);
    EXPECT_NEAR(box.x, 25, 1e-6);
    // The straight line from 100 to 120 is at 110 halfway, and the hop lifts it by its full
    // height: 110 - 60 = 50.
    EXPECT_NEAR(box.y, 50, 1e-6);
    wait(150ms);
    EXPECT_FALSE(handle);
}

TEST(Easing, RunsFromZeroToOneWithoutAJump) {
    using namespace easing;
    for (const Easing ease : {linear, inQuad, outQuad, inOutQuad, outCubic, inBack, outBack, outBounce}) {
        EXPECT_NEAR(ease(0), 0, 1e-9);
        EXPECT_NEAR(ease(1), 1, 1e-9);
        for (int step = 0; step < 1000; ++step) {
            // Allows a change of 0.01 for a thousandth of the time, so steep curves pass and a
            // break in the curve does not. Values outside 0 to 1 are allowed in between.
            ASSERT_NEAR(ease(step / 1000.0), ease((step + 1) / 1000.0), 0.01);
        }
    }
}

}  // namespace
}  // namespace velmora
