#pragma once

#include <functional>

#include "drive/driver.h"
#include "drive/live_figures.h"

namespace velmora {

/// What a number of round trips through every screen left behind.
struct RoundTrips {
    int rounds = 0;
    int screens = 0;
    /// At the hub after the first round, when everything that a visit loads once has been loaded.
    LiveFigures baseline;
    /// Each figure the lowest of the last rounds (up to ten, after the first).
    LiveFigures last;
    /// The most that each figure reached at the hub after any round.
    LiveFigures most;
};

/// Opens every screen from the hub and goes back to the hub by touches, round all screens `rounds` times, and
/// measures at the hub after each round. Throws when a screen has no way back.
RoundTrips goRoundTrips(Driver& driver, int rounds,
                        const std::function<void(int, const LiveFigures&)>& afterRound = {});

/// What grew from the baseline to the last round; empty when everything is back where it was.
std::string growthOf(const RoundTrips& trips);

}  // namespace velmora
