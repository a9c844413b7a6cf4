#pragma once

#include <deque>

#include "platform/display/group.h"
#include "platform/display/text.h"

namespace velmora {

/// A debugging overlay that shows the frame rate, its recent minimum and the texture memory.
class PerformanceOutput : public Group {
public:
    /// Puts the overlay on the stage, or gives the one that is there.
    static PerformanceOutput& create(Display& display);

    explicit PerformanceOutput(Display& display);

    const std::string& frameRateText() const { return frameRate.text(); }
    const std::string& memoryText() const { return memory.text(); }

private:
    void update();

    Text& memory;
    Text& frameRate;
    std::deque<int> samples;
    Millis previousFrame{};
};

}  // namespace velmora
