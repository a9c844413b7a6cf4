#pragma once

#include <functional>
#include <optional>

#include "platform/geometry.h"
#include "platform/lifetime.h"

namespace velmora {

class DisplayObject;

/// A change of an object's properties over time. Properties that are not named stay as they are.
struct Tween {
    Millis time = 500ms;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    Easing transition = easing::linear;
    Millis delay{};
    bool delta = false;  ///< The values are added to those that the object has when the tween starts.
    std::function<void()> onStart;
    std::function<void()> onComplete;

    /// Gives the object the named values at once.
    void assignTo(DisplayObject& target) const;
};

/// A jump along a parabola.
struct Hop {
    Point from;
    Point to;
    double height = 0;  ///< How far the middle of the arc lies above the straight line.
    Millis time = 500ms;
    bool rotate = false;  ///< Turns the object along its way.
    std::function<void()> onComplete;
};

}  // namespace velmora
