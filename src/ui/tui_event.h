#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/widgets/scroll_view.h"

namespace velmora {

class TuiObject;

/// The four phases of a touch, the tap that may follow it, and a scroll view reaching an end.
enum class TuiPhase { Began, Moved, Ended, Cancelled, Tap, ScrollLimit };

/// What happened to a button, a touchable element or a scroll view. Points are in content coordinates.
struct TuiEvent {
    TuiPhase phase = TuiPhase::Began;
    std::string id;  ///< Of the target.
    TuiObject* target = nullptr;
    Point point;
    Point start;                               ///< Where the touch began.
    std::optional<ScrollDirection> direction;  ///< With `ScrollLimit`.

    static TuiEvent of(TuiObject& target, const TouchEvent& touch);
    static TuiEvent of(TuiObject& target, const TapEvent& tap);

    bool ended() const { return phase == TuiPhase::Ended; }
    bool endedOn(std::string_view element) const { return ended() && id == element; }
    Point travel() const { return point - start; }
};

/// Hears the events of one loaded layout. For a touchable element, true keeps the event from the groups
/// around it and from what lies beneath; buttons and scroll views always keep theirs.
using TuiHandler = std::function<bool(const TuiEvent&)>;

}  // namespace velmora
