#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime.h"

namespace velmora {

/// An event with any number of listeners, called in the order in which they came.
/// A listener may connect, cancel or end anything; one added during an event first hears the next.
/// A listener is let go of as soon as its ticket is cancelled or its owner ends or stops, so a signal that
/// lives for the whole run holds nothing of screens that have gone, even if it never fires.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    // Listeners' releases point back at the signal.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Ticket connect(const Lifetime& owner, std::function<void(Args...)> action) {
        Ticket ticket(owner.watch());
        auto listener = std::make_shared<Listener>(Listener{ticket, std::move(action), {}});
        listener->release = ticket.onRelease([this, id = listener.get()] { drop(id); });
        if (listener->release) listeners.push_back(std::move(listener));
        return ticket;
    }

    void emit(Args... args) {
        // A copy, since a listener may connect or let go of others while it runs.
        const auto present = listeners;
        for (const auto& listener : present) {
            if (listener->ticket.isPending()) listener->action(args...);
        }
    }

    /// The listeners held, which are all those still pending.
    int size() const { return static_cast<int>(listeners.size()); }

private:
    struct Listener {
        Ticket ticket;
        std::function<void(Args...)> action;
        std::shared_ptr<void> release;
    };

    void drop(const Listener* id) {
        const auto found = std::ranges::find(listeners, id, &std::shared_ptr<Listener>::get);
        if (found == listeners.end()) return;
        // Goes once the list is whole again, since what the action holds may end other listeners' owners.
        const auto gone = std::move(*found);
        listeners.erase(found);
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace velmora
