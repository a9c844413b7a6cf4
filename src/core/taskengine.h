#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace velmora {

/// What a task does. With no `spendTime` and `FOREVER` it is a handler for every frame.
struct TaskSpec {
    static constexpr int FOREVER = -1;

    std::string name = "default";
    Millis spendTime{};  ///< The length of one cycle.
    int loop = 0;        ///< The number of cycles; 0 is one too.
    /// Called inside `addTask`.
    std::function<void()> onBegan;
    /// Called on every frame; `elapsed` stops at `spendTime`.
    std::function<void(Millis elapsed, Millis spendTime)> onProgressing;
    /// Called on the first frame after each cycle. The next cycle counts from that frame.
    std::function<void()> onEnded;
    std::optional<Millis> beginTime;       ///< None: now.
    std::optional<Millis> totalBeginTime;  ///< None: `beginTime`.
};

/// A handle to a task. It is safe to keep and to use at any time, inside the task's own callbacks too:
/// once the task has been dropped, or when there never was one, it counts as finished and does nothing.
class Task {
public:
    Task() = default;

    std::string id() const;
    bool isFinished() const;
    bool isPaused() const;
    int finishedCount() const;
    Millis spendTime() const;
    void setSpendTime(Millis time) const;

    /// Behaves as if it had run for that long.
    void set(double seconds) const;
    /// Runs a finished task again. Its cycles stay counted, so it ends after one more.
    void restart() const;
    /// Finishes it without `onEnded`.
    void close() const;
    /// Drops a finished task for good; false for one that is not finished.
    bool remove() const;
    /// `close`, then `remove`.
    void dispose() const;
    void pause() const;
    void resume() const;
    /// Whole milliseconds since it began, over all cycles, less the pauses that have ended.
    Millis getTotalTime() const;

private:
    friend class TaskEngine;
    struct State;

    explicit Task(std::weak_ptr<State> state) : state(std::move(state)) {}

    std::weak_ptr<State> state;
};

/// Advances every task once a frame, in the order in which they were added.
class TaskEngine {
public:
    explicit TaskEngine(Scheduler& scheduler);
    TaskEngine(const TaskEngine&) = delete;
    TaskEngine& operator=(const TaskEngine&) = delete;

    /// The task goes when its owner does. One added by another task first runs on the next frame.
    Task addTask(const Lifetime& owner, TaskSpec spec);
    void clear();

    /// Tasks that are neither finished nor paused.
    int getActualTaskCount() const;
    /// Tasks that are still held, the paused and the finished included.
    int liveTaskCount() const;
    /// Tasks in the list, those whose owners have gone included.
    int heldCount() const { return static_cast<int>(tasks.size()); }

private:
    void runFrame();

    Lifetime lifetime;
    std::vector<std::shared_ptr<Task::State>> tasks;
    std::uint64_t taskCount = 0;
};

}  // namespace velmora
