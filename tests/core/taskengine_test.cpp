/*
 * Drives the task engine frame by frame through a scheduler and checks on which frames cycles end
 * and which callbacks run. frames() advances a counter along with the scheduler, and tasks made by
 * timed() note that counter in ends. The expected numbers follow from a frame of a sixtieth of a
 * second, about 16.7 ms.
 */
#include "core/taskengine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/scheduler.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TaskTest : public testing::Test {
protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the frame runs, so callbacks in the first frame see 1.
            ++frame;
            scheduler.runFrame();
        }
    }

    /// A task that notes the frames on which its cycles end.
    Task timed(Millis spendTime, int loop) {
        return te.addTask(
            owner, {.spendTime = spendTime, .loop = loop, .onEnded = [this] { ends.push_back(frame); }});
    }

    Task eachFrame(std::function<void()> action) {
        return te.addTask(owner, {.loop = TaskSpec::FOREVER, .onEnded = std::move(action)});
    }

    // Declared first because owner and te are built on it; members are destroyed in reverse order,
    // so it outlives both.
    Scheduler scheduler;
    Lifetime owner{scheduler};
    TaskEngine te{scheduler};
    int frame = 0;
    std::vector<int> ends;
};

TEST_F(TaskTest, ProgressReachesTheFullTimeBeforeTheEnd) {
    std::string calls;
    te.addTask(owner,
               {.spendTime = 40ms,
                .onBegan = [&] { calls += "began "; },
                .onProgressing = [&](Millis done, Millis) { calls += fmt::format("{:.0f} ", done.count()); },
                .onEnded = [&] { calls += "ended"; }});
    EXPECT_EQ(calls, "began ");
    frames(9);
    // Frames fall at 16.7, 33.3 and 50 ms, and the last progress is capped at the full 40.
    EXPECT_EQ(calls, "began 17 33 40 ended");
}

TEST_F(TaskTest, CycleEndsStrictlyLateAndLatenessIsNotMadeUp) {
    const Task task = timed(150ms, 4);
    frames(100);
    // Nine frames are exactly 150 ms, which is not yet late, so the cycle ends on the tenth. The
    // next one counts from there and ends on 20, not 19.
    EXPECT_THAT(ends, ElementsAre(10, 20, 30, 40));

    task.setSpendTime(20ms);
    task.restart();
    frames(100);
    // 20 ms are passed on the second frame after the restart. Only one cycle follows, although the
    // task was made with four.
    EXPECT_THAT(ends, ElementsAre(10, 20, 30, 40, 102));
}

TEST_F(TaskTest, PauseStopsItsClockAndSetWindsItOn) {
    const Task task = timed(2s, TaskSpec::FOREVER);
    frames(60);
    task.pause();
    frames(60);
    EXPECT_EQ(te.getActualTaskCount(), 0);
    // While paused the total still includes the pause: 120 frames make 2000 ms. After resume() the
    // 1000 ms of the pause are taken out again.
    EXPECT_EQ(task.getTotalTime(), 2000ms);
    task.resume();
    frames(61);
    EXPECT_EQ(task.getTotalTime(), 2016ms);

    task.set(1.9);
    frames(7);
    // From 1.9 s, six frames reach exactly 2 s and the seventh passes it, hence 181 + 7.
    EXPECT_THAT(ends, ElementsAre(181, 188));
}

TEST_F(TaskTest, OnlyAFinishedTaskCanBeRemovedAndItsHandleStaysSafe) {
    const Task task = timed(0ms, TaskSpec::FOREVER);
    EXPECT_FALSE(task.remove());
    frames(2);
    task.close();
    frames(2);
    // A closed task no longer runs but still counts as live until remove().
    EXPECT_EQ(te.liveTaskCount(), 1);
    EXPECT_TRUE(task.remove());
    EXPECT_EQ(te.liveTaskCount(), 0);
    task.restart();
    frames(2);
    task.restart();
    task.pause();
    EXPECT_TRUE(task.isFinished());
    EXPECT_THAT(ends, ElementsAre(1, 2));
}

TEST_F(TaskTest, CallbacksMayAddCloseAndClear) {
    std::string order;
    Task first;
    Task second;
    first = eachFrame([&] {
        first.dispose();
        second.dispose();
        for (int i = 0; i < 50; ++i) {
            eachFrame([&] {
                // Clears the engine from inside a running callback, which still uses its captures
                // on the next line, so the engine must keep that callback alive until it returns.
                te.clear();
                order += 'n';
            });
        }
        order += '1';
    });
    second = eachFrame([&] { order += '2'; });
    eachFrame([&] { order += '3'; });
    frames(5);
    // In the first frame the second task is already disposed, and the 50 new ones wait for the
    // next. There the third runs again, and the first new task clears the other 49.
    EXPECT_EQ(order, "133n");
    // Three tasks and 50 more took the numbers 0 to 52, and clear() does not start the numbering
    // again.
    EXPECT_EQ(timed(1s, 0).id(), "53");
}

TEST_F(TaskTest, DiesWithItsOwnerEvenHalfwayThroughAFrame) {
    te.addTask(owner, {.onProgressing = [&](Millis, Millis) { owner.end(); }, .onEnded = [] { FAIL(); }});
    timed(0ms, TaskSpec::FOREVER);
    // Ending the owner during progress stops that task before its own onEnded, and the other task
    // in the same frame too.
    frames(2);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(te.liveTaskCount(), 0);
}

TEST_F(TaskTest, FrameHandlerAddedByATimerRunsWholeInThatFrame) {
    owner.after(0ms, [this] { timed(0ms, TaskSpec::FOREVER); });
    frames(2);
    // Timers run ahead of the frame handlers, so this task already ends a cycle in frame 1, unlike
    // one added from another task's callback.
    EXPECT_THAT(ends, ElementsAre(1, 2));
}

}  // namespace
}  // namespace velmora
