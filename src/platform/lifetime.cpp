#include "platform/lifetime.h"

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

void Liveness::end() const {
    if (flag) flag->ended = true;
}

void Liveness::stop() const {
    if (flag) flag->stopped = true;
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
