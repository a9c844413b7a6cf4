#pragma once

#include "platform/clock.h"

namespace velmora {

/// Turns real time into sixty frames a second, however often the screen refreshes.
class FramePacer {
public:
    /// After a longer hold-up the game goes on from where it was instead of racing through the gap.
    static constexpr int MOST_FRAMES_AT_ONCE = 4;

    explicit FramePacer(Millis now) : next(now) {}

    /// How many frames to run now; they count as run.
    int takeDueFrames(Millis now);
    Millis timeToNextFrame(Millis now) const { return std::max(Millis{}, next - now); }

private:
    Millis next;
};

}  // namespace velmora
