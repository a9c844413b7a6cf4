#pragma once

#include <string>

#include "platform/geometry.h"

namespace velmora {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One phase of the finger's touch, in content coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    DisplayObject* target = nullptr;  ///< The object whose listener is being called.

    Point point() const { return {x, y}; }
    /// The way from where the touch began.
    Point travel() const { return {x - xStart, y - yStart}; }
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A touch that ended about where it began. It follows the touch's last phase.
struct TapEvent {
    double x = 0;
    double y = 0;
    DisplayObject* target = nullptr;
};

enum class KeyPhase { Down, Up };

/// A key of a real keyboard, or a hardware button.
struct KeyEvent {
    std::string keyName;  ///< Lower case: "a", "return", "backspace", "escape".
    KeyPhase phase = KeyPhase::Down;
};

enum class AppEvent { Start, Suspend, Resume, Exit };

}  // namespace velmora
