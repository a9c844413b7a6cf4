#pragma once

#include <vector>

#include "platform/display/display_object.h"

namespace velmora {

/// Brings the one finger, the wheel and the keyboard to the objects that they are meant for.
class Input {
public:
    /// A touch that strays further than this from its start is no tap.
    static constexpr double TAP_SLACK = 10;

    explicit Input(Display& display) : display(display) {}

    void touch(TouchPhase phase, Point point);
    void wheel(Point point, Point distance);
    /// For the object that has the keyboard; false when there is none or it has no use for the key.
    bool key(const KeyEvent& event);
    void text(std::string_view typed);

    /// Sends the rest of the current touch to this object alone, wherever the finger goes. Null undoes it.
    void setFocus(DisplayObject* object) { focused = object; }
    DisplayObject* focus() const { return focused.get(); }
    /// Moves the focus, and tells the object that had it that its touch is cancelled.
    void takeFocus(DisplayObject& object);
    /// Cancels the current touch; nobody hears the rest of it.
    void cancelTouch();
    /// A touch that is under way or begins while touches are withheld is never delivered.
    void setWithheld(bool withhold);

    /// Null closes the keyboard.
    void setKeyboardFocus(DisplayObject* object);
    DisplayObject* keyboardFocus() const { return typingInto.get(); }

private:
    using Objects = std::vector<Handle<DisplayObject>>;

    Objects receiversAt(Point point) const;
    static void collect(DisplayObject& object, Point inParent, Objects& touched);
    void deliver(TouchEvent event);
    void deliverTap(Point point);
    void cancelFocus();

    Display& display;
    Handle<DisplayObject> focused;
    Handle<DisplayObject> typingInto;
    TouchEvent last;
    bool touching = false;
    bool mayBeTap = false;
    bool withheld = false;
};

}  // namespace velmora
