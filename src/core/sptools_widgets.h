#pragma once

#include "platform/display/group.h"
#include "platform/signal.h"

namespace velmora {

class StringTable;

/// Building and touch handling for a set of simple widgets whose looks the caller supplies.
namespace sptools {

class Widget;

/// A press or a release of a widget button.
struct WidgetEvent {
    std::string id;
    std::string phase;  ///< "press" or "release".
    bool isActive = true;
    Widget* target = nullptr;
};

using WidgetHandler = std::function<bool(const WidgetEvent&)>;

/// A button, a label or a plain object of the widget set.
class Widget : public Group {
public:
    using Group::Group;

    std::string uiType;
    bool isActive = true;
    bool isFocus = false;
    bool inDragParent = false;  ///< Its parent can be dragged, and so must go on hearing the touch.

    WidgetHandler _onEvent;  ///< When set, it is called in place of the other two.
    std::function<bool(const TouchEvent&)> _onPress;
    std::function<bool(const TouchEvent&)> _onRelease;

    /// These call the handler and give its result; true without one.
    bool notifyPress(const TouchEvent& touch);
    bool notifyRelease(const TouchEvent& touch);
};

/// Follows the touch on one widget button at a time.
class ButtonTracker {
public:
    /// Tells of every press.
    Signal<Widget&> btnPress;
    /// The button that holds the touch.
    Handle<Widget> focused;

    /// The touch handler of every button.
    bool ButtonHandeler(Widget& button, const TouchEvent& touch);
};

/// One widget to build.
struct WidgetDescriptor {
    std::string id;
    std::string uiType;   ///< "button", "label" or "displayobject".
    std::string text;     ///< One that begins with "UI." is a string's key.
    std::string anchorV;  ///< "top" or "bottom" keeps it at that edge of the real screen.
    Point position;
    Rect bounds;  ///< A label's place, instead of `position`.
    bool inDragParent = false;
    std::optional<bool> isVisible;
};

/// The constructors of a widget set. Each adds its widget to the group, or gives null.
struct WidgetSet {
    std::function<Widget*(Group&, const WidgetDescriptor&, const WidgetHandler&)> newButton;
    std::function<Widget*(Group&, const WidgetDescriptor&)> newLabel;
    std::function<Widget*(Group&, const WidgetDescriptor&)> newObject;
};

/// Builds the widgets in order; each can then be found in the group by its id.
void CreateUIObjs(const WidgetSet& widgets, const StringTable& mgr_lang, Group& group,
                  std::vector<WidgetDescriptor> descriptors, const WidgetHandler& onEvent);

}  // namespace sptools
}  // namespace velmora
