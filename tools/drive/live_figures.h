#pragma once

#include <cstdint>
#include <string>

#include "app/app.h"

namespace velmora {

/// What the game holds at one moment: its live objects, tasks, tweens and timers, and its memory.
struct LiveFigures {
    std::int64_t objects = 0;
    std::int64_t tasks = 0;
    std::int64_t tweens = 0;
    std::int64_t timers = 0;
    /// What the signals, registries and caches that live for the whole run hold, for owners that live or
    /// have gone: a visit that comes back leaves it as it was.
    std::int64_t held = 0;
    /// Allocated and not yet freed, as the allocator counts it.
    std::int64_t heapBytes = 0;
    std::int64_t residentBytes = 0;

    std::string text() const;
};

LiveFigures measure(App& app);
/// Each figure the higher of the two, or the lower.
LiveFigures highestOf(const LiveFigures& one, const LiveFigures& other);
LiveFigures lowestOf(const LiveFigures& one, const LiveFigures& other);

}  // namespace velmora
