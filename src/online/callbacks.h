#pragma once

#include "platform/lifetime.h"

namespace velmora {

/// A caller's optional callback in a form that is always safe to call: also when it is empty or its owner has
/// gone.
template <typename... Args>
std::function<void(Args...)> ownedBy(const Lifetime& owner, std::function<void(Args...)> callback) {
    if (!callback) return [](Args...) {};
    return owner.guard(std::move(callback));
}

}  // namespace velmora
