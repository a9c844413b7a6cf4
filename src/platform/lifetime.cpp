#include "platform/lifetime.h"

#include <utility>

#include "platform/scheduler.h"

namespace velmora {

bool Liveness::holds(bool countsStopped) const {
    for (const Flag* link = flag.get(); link; link = link->parent.get()) {
        if (link->ended || (countsStopped && link->stopped)) return false;
    }
    return flag != nullptr;
}

Liveness Liveness::branch() const {
    return flag ? Liveness(std::make_shared<Flag>(Flag{.parent = flag})) : Liveness();
}

/// What waits for a span to end: one entry of a long-lived list.
struct Liveness::Release {
    std::function<void()> action;
    bool done = false;
};

std::shared_ptr<void> Liveness::onRelease(std::function<void()> release) const {
    if (!isActive()) return {};
    auto waiting = std::make_shared<Release>(Release{.action = std::move(release)});
    // Each span of the chain is told, since any of them may be the one that ends.
    for (const Flag* link = flag.get(); link; link = link->parent.get()) {
        auto& releases = link->releases;
        // Pruned only when it would grow, so a span that many come and go on holds at most twice its live.
        if (releases.size() == releases.capacity())
            std::erase_if(releases, [](const auto& r) { return r.expired(); });
        releases.push_back(waiting);
    }
    return waiting;
}

void Liveness::end() const {
    if (!flag || flag->ended) return;
    flag->ended = true;
    release();
}

void Liveness::stop() const {
    if (!flag || flag->stopped) return;
    flag->stopped = true;
    release();
}

void Liveness::release() const {
    for (const auto& weak : std::exchange(flag->releases, {})) {
        // Held while it runs: the action may drop the last other owner of its own entry.
        if (const auto waiting = weak.lock(); waiting && !std::exchange(waiting->done, true))
            waiting->action();
    }
}

Lifetime::Lifetime(Scheduler& scheduler) : scheduler(&scheduler), state(std::make_shared<Liveness::Flag>()) {}

Lifetime& Lifetime::operator=(Lifetime&& other) noexcept {
    if (this != &other) {
        end();
        scheduler = other.scheduler;
        state = std::move(other.state);
    }
    return *this;
}

Millis Lifetime::now() const {
    return scheduler->now();
}

Ticket Lifetime::after(Millis delay, std::function<void()> action) const {
    return scheduler->addTimer(state, delay, std::nullopt, std::move(action));
}

Ticket Lifetime::every(Millis period, std::function<void()> action) const {
    return scheduler->addTimer(state, period, period, std::move(action));
}

Ticket Lifetime::eachFrame(std::function<void()> action) const {
    return scheduler->frame.connect(*this, std::move(action));
}

Ticket Lifetime::animate(Timing timing, std::function<void(double)> apply,
                         std::function<void()> onComplete) const {
    return scheduler->addAnimation(state, timing, std::move(apply), std::move(onComplete));
}

}  // namespace velmora
