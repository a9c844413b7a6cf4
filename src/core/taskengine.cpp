/*
 * Runs timed, repeating callbacks from one walk over a task list per frame. The engine's list owns
 * the states, while a `Task` handle holds a weak pointer and reads or changes the state through
 * it. Two things end a task: `finished` stops its cycles but leaves it in the list, ready for
 * `restart`, and a ticket that is no longer pending has it erased at the end of the next walk.
 * Callbacks may therefore close, remove or add tasks while the walk goes on.
 */
#include "core/taskengine.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
/// Keeps a rounding error from deciding on which frame a cycle of a whole number of frames ends.
constexpr Millis TOLERANCE{1e-6};
}  // namespace

/// A task as the engine holds it.
struct Task::State {
    const Lifetime* clock;
    Ticket ticket;  ///< Pending until the task is removed or its owner ends.
    std::uint64_t id;
    TaskSpec spec;
    // `beginTime` and `pausedTime` start anew with each cycle; the two totals run on across
    // cycles.
    Millis beginTime{};
    Millis totalBeginTime{};
    Millis pausedTime{};
    Millis totalPausedTime{};
    std::optional<Millis> pauseBeginTime;
    int finishedCount = 0;
    bool finished = false;

    bool isFinished() const { return finished || !ticket.isPending(); }
    bool isRunning() const { return !isFinished() && !pauseBeginTime; }
    Millis elapsed() const { return clock->now() - beginTime - pausedTime; }

    void startAt(Millis time) {
        beginTime = totalBeginTime = time;
        pausedTime = totalPausedTime = {};
    }

    // The comparison is strict: a cycle of 100 ms is not over at exactly 100 ms. That frame still
    // reports full progress, and the cycle ends on the next one.
    bool isCycleOver() const {
        // The clock stands still within a frame, yet a cycle of no length is over by the time it is looked
        // at.
        if (spec.spendTime <= Millis::zero()) return elapsed() > -TOLERANCE;
        return elapsed() > spec.spendTime + TOLERANCE;
    }

    // Progress comes first, and its callback may finish or remove the task, so the state is
    // checked again before the cycle is ended.
    void advance() {
        if (spec.onProgressing) spec.onProgressing(std::min(elapsed(), spec.spendTime), spec.spendTime);
        if (isFinished() || !isCycleOver()) return;
        pausedTime = {};
        // Overshoot is not carried over: with frames of 16 ms, a cycle of 100 ms ends at 112 ms
        // and the next one counts from there.
        beginTime = clock->now();
        if (spec.loop > 0) ++finishedCount;
        // With `loop` 0 the count stays 0 and 0 >= 0 finishes the task after one cycle. This is
        // set before `onEnded`, so that the callback can call `restart`, which ignores unfinished
        // tasks.
        finished = spec.loop != TaskSpec::FOREVER && finishedCount >= spec.loop;
        if (spec.onEnded) spec.onEnded();
    }
};

std::string Task::id() const {
    const auto task = state.lock();
    return task ? std::to_string(task->id) : "";
}

bool Task::isFinished() const {
    const auto task = state.lock();
    return !task || task->isFinished();
}

bool Task::isPaused() const {
    const auto task = state.lock();
    return task && task->pauseBeginTime;
}

int Task::finishedCount() const {
    const auto task = state.lock();
    return task ? task->finishedCount : 0;
}

Millis Task::spendTime() const {
    const auto task = state.lock();
    return task ? task->spec.spendTime : Millis::zero();
}

void Task::setSpendTime(Millis time) const {
    if (const auto task = state.lock()) task->spec.spendTime = time;
}

// However far back the start is moved, the next frame ends at most one cycle, because `advance`
// then counts from the current time.
void Task::set(double seconds) const {
    if (const auto task = state.lock())
        task->startAt(task->clock->now() - std::chrono::duration<double>(seconds));
}

void Task::restart() const {
    const auto task = state.lock();
    if (!task || !task->finished) return;
    task->finished = false;
    task->startAt(task->clock->now());
}

void Task::close() const {
    if (const auto task = state.lock()) task->finished = true;
}

// Only cancels the ticket; the state stays in the list until `runFrame` erases it. A handle
// without a state gives true.
bool Task::remove() const {
    if (!isFinished()) return false;
    if (const auto task = state.lock()) task->ticket.cancel();
    return true;
}

void Task::dispose() const {
    close();
    remove();
}

void Task::pause() const {
    if (const auto task = state.lock()) task->pauseBeginTime = task->clock->now();
}

void Task::resume() const {
    const auto task = state.lock();
    if (!task || !task->pauseBeginTime) return;
    const Millis paused = task->clock->now() - *task->pauseBeginTime;
    // Both sums are needed: `advance` clears `pausedTime` at the end of a cycle, while
    // `getTotalTime` has to subtract the pauses of earlier cycles too.
    task->pausedTime += paused;
    task->totalPausedTime += paused;
    task->pauseBeginTime.reset();
}

Millis Task::getTotalTime() const {
    const auto task = state.lock();
    if (!task) return {};
    return Millis(
        std::floor((task->clock->now() - task->totalBeginTime - task->totalPausedTime + TOLERANCE).count()));
}

TaskEngine::TaskEngine(Scheduler& scheduler) : lifetime(scheduler) {
    lifetime.eachFrame([this] { runFrame(); });
}

Task TaskEngine::addTask(const Lifetime& owner, TaskSpec spec) {
    const auto task = std::make_shared<Task::State>(Task::State{
        .clock = &lifetime, .ticket = Ticket(owner.watch()), .id = taskCount++, .spec = std::move(spec)});
    task->beginTime = task->spec.beginTime.value_or(lifetime.now());
    task->totalBeginTime = task->spec.totalBeginTime.value_or(task->beginTime);
    tasks.push_back(task);
    // The task is already in the list here, so tasks that `onBegan` adds come after it. A ticket
    // that is not pending keeps the callback from running.
    if (task->spec.onBegan && task->isRunning()) task->spec.onBegan();
    return Task(task);
}

// Leaves the list itself alone, since a callback may call this during the walk; `heldCount` drops
// only after the next one.
void TaskEngine::clear() {
    for (const auto& task : tasks) {
        task->ticket.cancel();
    }
}

int TaskEngine::getActualTaskCount() const {
    return static_cast<int>(std::ranges::count_if(tasks, &Task::State::isRunning));
}

int TaskEngine::liveTaskCount() const {
    return static_cast<int>(
        std::ranges::count_if(tasks, [](const auto& task) { return task->ticket.isPending(); }));
}

void TaskEngine::runFrame() {
    // By index, because callbacks may add tasks; none leaves the list before the walk is over.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->isRunning()) tasks[i]->advance();
    }
    std::erase_if(tasks, [](const auto& task) { return !task->ticket.isPending(); });
}

}  // namespace velmora
