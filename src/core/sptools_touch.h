#pragma once

#include "platform/display/display_object.h"

/// Dragging display objects, and a question about their ancestry.
namespace velmora::sptools {

/// Whether the object lies anywhere below the group.
bool isGrandFather(const DisplayObject* object, const Group& ancestor);

/// What `dragObject` remembers about one object between the phases of a touch.
struct Draggable {
    explicit Draggable(DisplayObject& object);

    /// The object's x and y, unless it has a position of its own kind and these are replaced.
    std::function<Point()> getPosition;
    std::function<void(Point)> setPosition;

    Lifetime lifetime;
    Lifetime glide;
    std::optional<Point> offset;  ///< From the position to the finger.
    Point start;
    std::optional<Millis> startTime;
};

/// A touch handler: the object follows the finger, and glides on after a quick flick.
bool dragObject(Draggable* object, const TouchEvent& touch);

}  // namespace velmora::sptools
