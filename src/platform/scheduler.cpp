/*
 * Derives the time from a frame count plus the summed lateness, and runs timers and animations
 * against it. Tickets decide whether an entry still acts; finished or cancelled entries stay in
 * their deques until the end of the frame, so callbacks may cancel or add work freely.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace velmora {

namespace {

/// Sums of frame times are not exact; without this a timer could miss its frame by a rounding error.
constexpr Millis CLOCK_TOLERANCE{1e-6};

constexpr auto isPending = [](const auto& entry) { return entry.ticket.isPending(); };

}  // namespace

Millis Scheduler::now() const {
    return Millis(static_cast<double>(frames) * 1000 / FRAMES_PER_SECOND) + lateness;
}

void Scheduler::runFrame(Millis late) {
    ++frames;
    lateness += late;
    runTimers();
    // The count is taken first, so an animation added by a callback in this loop waits for the
    // next frame.
    for (std::size_t i = 0, count = animations.size(); i < count; ++i) {
        advance(animations[i]);
    }
    frame.emit();
    std::erase_if(timers, std::not_fn(isPending));
    std::erase_if(animations, std::not_fn(isPending));
}

int Scheduler::timerCount() const {
    return static_cast<int>(std::ranges::count_if(timers, isPending));
}

int Scheduler::animationCount() const {
    return static_cast<int>(std::ranges::count_if(animations, isPending));
}

int Scheduler::heldCount() const {
    return static_cast<int>(timers.size() + animations.size()) + frame.size();
}

Ticket Scheduler::addTimer(const Liveness& owner, Millis delay, std::optional<Millis> period,
                           std::function<void()> action) {
    timers.push_back({Ticket(owner), now() + delay, period, std::move(action)});
    return timers.back().ticket;
}

Ticket Scheduler::addAnimation(const Liveness& owner, Timing timing, std::function<void(double)> apply,
                               std::function<void()> onComplete) {
    animations.push_back(
        {Ticket(owner), now() + timing.delay, timing, std::move(apply), std::move(onComplete)});
    return animations.back().ticket;
}

bool Scheduler::hasReached(Millis time) const {
    return now() + CLOCK_TOLERANCE >= time;
}

void Scheduler::runTimers() {
    // Gathered before anything runs: a timer added by an action waits for the next frame, even
    // with no delay.
    std::vector<Timer*> due;
    for (Timer& timer : timers) {
        if (hasReached(timer.due)) due.push_back(&timer);
    }
    // Stable, so timers due at the same time run in the order they were added.
    std::ranges::stable_sort(due, {}, &Timer::due);

    for (Timer* timer : due) {
        // An earlier action in this frame may have cancelled it.
        if (!timer->ticket.isPending()) continue;
        if (timer->period) {
            // Counts from the due time to keep the rhythm, but does not make up for missed
            // periods: due at 100 with a period of 50, at time 400 it is next due at 400, not 150.
            timer->due = std::max(timer->due + *timer->period, now());
        } else {
            timer->ticket.cancel();
        }
        timer->action();
    }
}

void Scheduler::advance(Animation& animation) {
    if (!animation.ticket.isPending() || !hasReached(animation.start)) return;
    // An animation of zero length goes straight to its end, which also keeps the division below
    // from dividing by zero.
    if (!hasReached(animation.start + animation.timing.time)) {
        animation.apply(animation.timing.easing((now() - animation.start) / animation.timing.time));
        return;
    }
    animation.apply(1);
    // The last apply may have cancelled the animation, and then onComplete is not called.
    if (!animation.ticket.isPending()) return;
    animation.ticket.cancel();
    if (animation.onComplete) animation.onComplete();
}

}  // namespace velmora
