#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime.h"

namespace velmora {

/// An event with any number of listeners, called in the order in which they came.
/// A listener may connect, cancel or end anything; one added during an event first hears the next.
template <typename... Args>
class Signal {
public:
    Ticket connect(const Lifetime& owner, std::function<void(Args...)> action) {
        Ticket ticket(owner.watch());
        listeners.push_back(std::make_shared<Listener>(Listener{ticket, std::move(action)}));
        return ticket;
    }

    void emit(Args... args) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->ticket.isPending(); });
        const auto present = listeners;
        for (const auto& listener : present) {
            if (listener->ticket.isPending()) listener->action(args...);
        }
    }

private:
    struct Listener {
        Ticket ticket;
        std::function<void(Args...)> action;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace velmora
