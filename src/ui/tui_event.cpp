/*
 * Translates touches and taps of the display into layout events that carry the target and its id.
 */
#include "ui/tui_event.h"

#include "ui/tui_object.h"

namespace velmora {

namespace {

TuiPhase phaseOf(const TouchEvent& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            return TuiPhase::Began;
        case TouchPhase::Moved:
            return TuiPhase::Moved;
        case TouchPhase::Ended:
            return TuiPhase::Ended;
        case TouchPhase::Cancelled:
            // Leaves the switch for the shared return, which also covers a value outside the
            // enumeration.
            break;
    }
    return TuiPhase::Cancelled;
}

}  // namespace

TuiEvent TuiEvent::of(TuiObject& target, const TouchEvent& touch) {
    return {phaseOf(touch), target.id, &target, touch.point(), {touch.xStart, touch.yStart}};
}

TuiEvent TuiEvent::of(TuiObject& target, const TapEvent& tap) {
    // A tap has a single point, used as start too, so `travel()` is zero.
    return {TuiPhase::Tap, target.id, &target, {tap.x, tap.y}, {tap.x, tap.y}};
}

}  // namespace velmora
