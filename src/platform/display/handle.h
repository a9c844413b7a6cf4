#pragma once

#include <concepts>
#include <stdexcept>

#include "platform/lifetime.h"

namespace velmora {

/// Refers to a display object without owning it, and becomes empty when the object is removed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : object(&target), state(target.lifetime.watch()) {}
    Handle(T* target) : object(target), state(target ? target->lifetime.watch() : Liveness()) {}
    template <std::derived_from<T> Other>
    Handle(const Handle<Other>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return state.isAlive() ? object : nullptr; }
    explicit operator bool() const { return state.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!state.isAlive()) throw std::logic_error("a removed display object was used");
        return *object;
    }

    /// Removes the object, if it is still there.
    void remove() const {
        if (T* present = get()) present->removeSelf();
    }

private:
    T* object = nullptr;
    Liveness state;
};

}  // namespace velmora
