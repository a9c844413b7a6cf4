#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/easing.h"

namespace velmora {

class Scheduler;

/// Tells whether something is still there, and whether it still acts. Cheap to copy, and safe to keep for
/// ever.
class Liveness {
public:
    /// Watches nothing, and so is never alive.
    Liveness() = default;

    /// Not yet ended.
    bool isAlive() const { return holds(false); }
    /// Alive and not stopped: what was scheduled for it may still run.
    bool isActive() const { return holds(true); }

    /// Calls `release` once, as soon as this span or one above it ends or stops, so that a long-lived list
    /// can let go of what it keeps for an owner at once. Dropping the result cancels the call. Nothing is
    /// called, and the result is empty, when the span has ended or stopped already.
    [[nodiscard]] std::shared_ptr<void> onRelease(std::function<void()> release) const;

private:
    friend class Lifetime;
    friend class Ticket;

    struct Release;

    struct Flag {
        bool ended = false;
        bool stopped = false;
        std::shared_ptr<const Flag> parent;
        /// Weak, so that a list that has let go of its entry leaves nothing here for long.
        mutable std::vector<std::weak_ptr<Release>> releases;
    };

    explicit Liveness(std::shared_ptr<Flag> flag) : flag(std::move(flag)) {}
    /// Whether neither this nor any span above it has ended, nor, when asked, stopped.
    bool holds(bool countsStopped) const;
    Liveness branch() const;
    void end() const;
    void stop() const;
    /// Calls what waits for this span to end, once each.
    void release() const;

    std::shared_ptr<Flag> flag;
};

/// Names one scheduled thing: a timer, a tween, a listener, a request. Dropping a ticket cancels nothing.
class Ticket {
public:
    Ticket() = default;
    /// A ticket that is pending until it is cancelled or its owner ends.
    explicit Ticket(const Liveness& owner) : state(owner.branch()) {}

    bool isPending() const { return state.isActive(); }
    /// Safe at any time: twice, after the thing has ended, or from inside its own callback.
    void cancel() const { state.end(); }
    /// As for a span: `release` runs once the ticket is cancelled or its owner ends or stops.
    [[nodiscard]] std::shared_ptr<void> onRelease(std::function<void()> release) const {
        return state.onRelease(std::move(release));
    }

private:
    Liveness state;
};

/// How an animation runs.
struct Timing {
    Millis time{};
    Easing easing = easing::linear;
    Millis delay{};
};

/// The span in which something exists. What is scheduled through it is cancelled when it ends.
class Lifetime {
public:
    explicit Lifetime(Scheduler& scheduler);
    Lifetime(Lifetime&& other) noexcept = default;
    /// Ends the old span, so `work = lifetime.child()` cancels what `work` had scheduled.
    Lifetime& operator=(Lifetime&& other) noexcept;
    ~Lifetime() { end(); }

    /// A span that ends with this one at the latest.
    Lifetime child() const { return {*scheduler, state.branch()}; }

    void end() { state.end(); }
    /// Cancels what was scheduled through this span and drops what is scheduled later, while the span itself
    /// goes on: a scene that is being left stays on the display for its transition, and does nothing more.
    void stop() { state.stop(); }
    bool isAlive() const { return state.isAlive(); }
    bool isActive() const { return state.isActive(); }
    const Liveness& watch() const { return state; }

    /// The frame clock: time since the game started.
    Millis now() const;

    Ticket after(Millis delay, std::function<void()> action) const;
    Ticket every(Millis period, std::function<void()> action) const;
    Ticket eachFrame(std::function<void()> action) const;
    /// Calls `apply` on every frame with the eased progress, last with exactly 1, and then `onComplete`.
    Ticket animate(Timing timing, std::function<void(double)> apply,
                   std::function<void()> onComplete = {}) const;

    /// Wraps a callback so that it does nothing (and gives an empty result) once this span has ended or
    /// stopped.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [owner = state, callback = std::move(callback)]<typename... Args>(Args&&... args) {
            using Result = std::invoke_result_t<const Callback&, Args...>;
            return owner.isActive() ? callback(std::forward<Args>(args)...) : Result();
        };
    }

private:
    Lifetime(Scheduler& scheduler, Liveness state) : scheduler(&scheduler), state(std::move(state)) {}

    Scheduler* scheduler;
    Liveness state;
};

}  // namespace velmora
