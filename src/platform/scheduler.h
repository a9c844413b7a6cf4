#pragma once

#include <deque>
#include <optional>

#include "platform/signal.h"

namespace velmora {

/// Keeps the frame clock and runs, on each frame, the due timers, then the animations, then the frame event.
/// Work is handed to it through a `Lifetime`.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Millis now() const;
    /// Runs one frame, which took `late` longer than it should.
    void runFrame(Millis late = {});

    int timerCount() const;
    int animationCount() const;
    /// Timers, animations and frame listeners held, pending or not.
    int heldCount() const;

private:
    friend class Lifetime;

    struct Timer {
        Ticket ticket;
        Millis due;
        std::optional<Millis> period;
        std::function<void()> action;
    };

    struct Animation {
        Ticket ticket;
        Millis start;
        Timing timing;
        std::function<void(double)> apply;
        std::function<void()> onComplete;
    };

    Ticket addTimer(const Liveness& owner, Millis delay, std::optional<Millis> period,
                    std::function<void()> action);
    Ticket addAnimation(const Liveness& owner, Timing timing, std::function<void(double)> apply,
                        std::function<void()> onComplete);
    bool hasReached(Millis time) const;
    void runTimers();
    void advance(Animation& animation);

    std::int64_t frames = 0;
    Millis lateness{};
    // Deques, because a callback may add work while its own entry is in use.
    std::deque<Timer> timers;
    std::deque<Animation> animations;
    Signal<> frame;
};

}  // namespace velmora
