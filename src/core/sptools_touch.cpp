/*
 * Moves an object with the finger and lets it glide after a flick. The first phase of a touch
 * stores the grip offset, the start and the time; moves apply the offset, and the end compares
 * with the stored start to decide on a glide. Glide steps are timers on a lifetime of their own,
 * which the next touch event replaces.
 */
#include "core/sptools_touch.h"

#include "core/number.h"
#include "platform/display/group.h"

namespace velmora::sptools {

namespace {

constexpr double FLICK_DISTANCE = 50;
constexpr Millis FLICK_TIME = 300ms;
constexpr Millis GLIDE_STEP = 10ms;
constexpr double GLIDE_DAMPING = 20;

void glideAfterFlick(Draggable& object, Point end) {
    const Point way = end - object.start;
    const bool isFar = std::abs(way.x) > FLICK_DISTANCE || std::abs(way.y) > FLICK_DISTANCE;
    if (!object.startTime || !isFar || object.lifetime.now() - *object.startTime >= FLICK_TIME) return;

    const double distance = std::abs(way.x);
    // The steps shrink: a flick of 100 to the right queues 101 of them, 10 ms apart, from 5 down
    // to 0 units, 252.5 in all.
    for (int i = 0; i <= toInt(distance); ++i) {
        const Point step{std::copysign((distance - i) / GLIDE_DAMPING, way.x), -1};
        object.glide.after(i * GLIDE_STEP,
                           [get = object.getPosition, set = object.setPosition, step] { set(get() + step); });
    }
}

}  // namespace

bool isGrandFather(const DisplayObject* object, const Group& ancestor) {
    return object && ancestor.contains(*object);
}

Draggable::Draggable(DisplayObject& object)
    : getPosition([&object] { return object.position(); }),
      setPosition([&object](Point point) { object.moveTo(point); }),
      lifetime(object.lifetime.child()),
      glide(lifetime.child()) {}

bool dragObject(Draggable* object, const TouchEvent& touch) {
    if (!object || !object->lifetime.isActive()) return false;
    // Must come before the end phase queues its steps, which belong to this new lifetime.
    object->glide = object->lifetime.child();
    if (touch.phase == TouchPhase::Began) {
        object->offset = touch.point() - object->getPosition();
        object->start = touch.point();
        object->startTime = object->lifetime.now();
    } else if (touch.phase == TouchPhase::Moved) {
        // Without a first phase the grip is taken here, so the object does not jump to the finger.
        if (!object->offset) object->offset = touch.point() - object->getPosition();
        object->setPosition(touch.point() - *object->offset);
    } else if (touch.phase == TouchPhase::Ended) {
        glideAfterFlick(*object, touch.point());
    }
    return true;
}

}  // namespace velmora::sptools
