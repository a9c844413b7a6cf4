/*
 * Builds widgets from descriptors and turns touches on buttons into press and release calls.
 * CreateUIObjs resolves a descriptor's text and place, has the widget set build it and then fills
 * in the shared fields. ButtonTracker remembers the pressed button, so that only this one can be
 * released, and has the widget call its handler.
 */
#include "core/sptools_widgets.h"

#include "core/string_table.h"
#include "platform/display/display.h"

namespace velmora::sptools {

namespace {

/// In a parent that can be dragged, a touch that has moved this far is a drag.
constexpr double DRAG_DISTANCE = 3;

bool notify(Widget& button, std::string phase, const std::function<bool(const TouchEvent&)>& plainHandler,
            const TouchEvent& touch) {
    // This handler gets a WidgetEvent, but not the touch itself.
    if (button._onEvent) return button._onEvent({button.id, std::move(phase), button.isActive, &button});
    return !plainHandler || plainHandler(touch);
}

bool isRelease(const Widget& button, const TouchEvent& touch) {
    // Sideways and vertical travel are added: 2 across and 1 down already make 3, a drag.
    const bool dragged = std::abs(touch.travel().x) + std::abs(touch.travel().y) >= DRAG_DISTANCE;
    return touch.phase == TouchPhase::Ended && button.contentBounds().contains(touch.point()) &&
           !(button.inDragParent && dragged);
}

// With a screenTop of -40, a "top" widget at 10 moves to -30 and a "bottom" one at 470 to 510.
void keepAtEdge(WidgetDescriptor& descriptor, double screenTop) {
    double& y = descriptor.uiType == "label" ? descriptor.bounds.y : descriptor.position.y;
    if (descriptor.anchorV == "top") y += screenTop;
    if (descriptor.anchorV == "bottom") y -= screenTop;
}

Widget* build(const WidgetSet& widgets, Group& group, const WidgetDescriptor& descriptor,
              const WidgetHandler& onEvent) {
    if (descriptor.uiType == "button") return widgets.newButton(group, descriptor, onEvent);
    if (descriptor.uiType == "label") return widgets.newLabel(group, descriptor);
    return descriptor.uiType == "displayobject" ? widgets.newObject(group, descriptor) : nullptr;
}

}  // namespace

bool Widget::notifyPress(const TouchEvent& touch) {
    return notify(*this, "press", _onPress, touch);
}

bool Widget::notifyRelease(const TouchEvent& touch) {
    return notify(*this, "release", _onRelease, touch);
}

// The button must outlive its own handlers, as it is written to after they return.
bool ButtonTracker::ButtonHandeler(Widget& button, const TouchEvent& touch) {
    bool result = true;
    if (touch.phase == TouchPhase::Began) {
        result = button.notifyPress(touch);
        btnPress.emit(button);
        focused = button;
        button.isFocus = !button.inDragParent;
    } else if (focused.get() == &button && touch.isOver()) {
        // An end that is no release, such as a finger lifted outside the button, still clears the
        // focus.
        if (isRelease(button, touch)) result = button.notifyRelease(touch);
        focused = {};
        button.isFocus = false;
    }
    // In a draggable parent the result is false, whatever the handler answered.
    return result && !button.inDragParent;
}

void CreateUIObjs(const WidgetSet& widgets, const StringTable& mgr_lang, Group& group,
                  std::vector<WidgetDescriptor> descriptors, const WidgetHandler& onEvent) {
    for (WidgetDescriptor& descriptor : descriptors) {
        // Text and place are settled before building, because the constructors are handed the
        // descriptor.
        if (descriptor.text.starts_with("UI.")) descriptor.text = mgr_lang.getString(descriptor.text);
        keepAtEdge(descriptor, group.display.screen.visibleRect().y);
        Widget* widget = build(widgets, group, descriptor, onEvent);
        // An unknown uiType or a constructor that gives null skips this entry; the later ones are
        // still built.
        if (!widget) continue;
        widget->id = descriptor.id;
        widget->uiType = descriptor.uiType;
        widget->inDragParent = descriptor.inDragParent;
        widget->isVisible = descriptor.isVisible.value_or(widget->isVisible);
    }
}

}  // namespace velmora::sptools
