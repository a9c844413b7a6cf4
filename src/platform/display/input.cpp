/*
 * Turns raw touches, wheel moves and typing into calls on display objects. A touch goes to the
 * object that has taken focus, or else to the receivers under the point until one accepts it; a
 * touch that ends close to its start may then also become a tap. Receivers are held by handles,
 * which turn empty when a listener removes them. Withholding input cancels the touch in progress,
 * and the rest of it is ignored until a new one begins.
 */
#include "platform/display/input.h"

#include <utility>

#include "platform/display/display.h"

namespace velmora {

void Input::touch(TouchPhase phase, Point point) {
    if (phase == TouchPhase::Began) {
        cancelTouch();
        touching = !withheld;
        mayBeTap = true;
        last.xStart = point.x;
        last.yStart = point.y;
    }
    if (!touching) return;

    last = {phase, point.x, point.y, last.xStart, last.yStart};
    // Once cleared, this stays so until the next touch, even if the finger comes back to its
    // start.
    if (last.travel().length() > TAP_SLACK) mayBeTap = false;
    if (!last.isOver()) {
        deliver(last);
        return;
    }

    touching = false;
    deliver(last);
    // Drops focus that a listener took during the final event, as no more events of this touch
    // will follow.
    focused = {};
    // The listener of the final event may have withheld input, so this is asked again here.
    if (phase == TouchPhase::Ended && mayBeTap && !withheld) deliverTap(point);
}

void Input::deliver(TouchEvent event) {
    if (DisplayObject* holder = focused.get()) {
        // Given up first, so that a listener that changes scene is not sent "cancelled" inside its "ended".
        if (event.isOver()) focused = {};
        event.target = holder;
        holder->handleTouch(event);
        return;
    }
    for (const auto& receiver : receiversAt(event.point())) {
        event.target = receiver.get();
        if (event.target && event.target->handleTouch(event)) return;
        // A listener that withholds input also keeps the event from the remaining receivers.
        if (withheld) return;
    }
}

void Input::deliverTap(Point point) {
    for (const auto& receiver : receiversAt(point)) {
        if (receiver && receiver->handleTap({point.x, point.y, receiver.get()})) return;
    }
}

void Input::wheel(Point point, Point distance) {
    if (withheld || touching) return;
    for (const auto& receiver : receiversAt(point)) {
        if (receiver && receiver->handleWheel(distance)) return;
    }
}

bool Input::key(const KeyEvent& event) {
    return typingInto && typingInto->handleKey(event);
}

void Input::text(std::string_view typed) {
    if (typingInto) typingInto->handleText(typed);
}

void Input::takeFocus(DisplayObject& object) {
    if (focused.get() != &object) cancelFocus();
    focused = object;
    // A touch that an object has claimed, as for a drag, gives no tap when it ends.
    mayBeTap = false;
}

void Input::cancelTouch() {
    touching = false;
    cancelFocus();
}

void Input::cancelFocus() {
    TouchEvent event = last;
    event.phase = TouchPhase::Cancelled;
    // Focus is given up before the call, so a listener that cancels again finds no holder and is
    // not called twice.
    event.target = std::exchange(focused, {}).get();
    if (event.target) event.target->handleTouch(event);
}

void Input::setWithheld(bool withhold) {
    withheld = withhold;
    if (withheld) cancelTouch();
}

void Input::setKeyboardFocus(DisplayObject* object) {
    if (typingInto.get() == object) return;
    const auto before = std::exchange(typingInto, object);
    if (before) before->keyboardChanged(false);
    // Read again after the old object was told, since its callback may have moved the keyboard
    // elsewhere.
    if (typingInto) typingInto->keyboardChanged(true);
}

Input::Objects Input::receiversAt(Point point) const {
    Objects touched;
    collect(display.root(), point, touched);

    // Each touched object, topmost first, is followed by those of its groups that have not been asked yet.
    Objects receivers;
    for (const auto& leaf : touched) {
        for (DisplayObject* object = leaf.get(); object; object = object->parent()) {
            // Once a group is listed, so are all above it. If B lies over A in group G under the
            // root, the order is B, G, root, A.
            if (std::ranges::find(receivers, object, &Handle<DisplayObject>::get) != receivers.end()) break;
            receivers.emplace_back(object);
        }
    }
    return receivers;
}

void Input::collect(DisplayObject& object, Point inParent, Objects& touched) {
    const Transform transform = object.transform();
    const bool touchable = object.isHitTestable || (object.isVisible && object.alpha > 0);
    // A scale of zero cannot be inverted, so there would be no point to test.
    if (!touchable || !transform.isInvertible()) return;

    const Point point = transform.inverse()(inParent);
    if (const Group* group = object.asGroup()) {
        if (group->clip && !group->clip->contains(point)) return;
        for (auto member = group->members.rbegin(); member != group->members.rend(); ++member) {
            collect(**member, point, touched);
        }
    }
    // Added after its children, because a group that itself covers the point lies beneath them.
    if (object.covers(point)) touched.emplace_back(object);
}

}  // namespace velmora
