#pragma once

#include "widgets/services.h"

namespace velmora {

/// A text that jumps up and fades.
struct ThrownLabel {
    std::string text;
    Point from;
    int direction = 1;  ///< 1 to the right, -1 to the left.
    double burst = 0;   ///< Makes it that much larger, on a star.
};

/// Throws an instance of the layout from a pool that stays on the stage for the whole run.
void throwLabel(const Services& services, const std::string& layout, const ThrownLabel& label);

}  // namespace velmora
