/*
 * Places, paints and removes the objects of the display tree. Transforms and paint are combined
 * from the outer group inward, while the question whether an object is shown climbs from owner to
 * owner. Removal has two steps: the object moves from its group to the display's list of removed
 * objects, then retire ends the lifetimes of its whole subtree. The memory goes later, in
 * Display::releaseRemoved.
 */
#include "platform/display/display_object.h"

#include "platform/display/display.h"

namespace velmora {

namespace {

/// Takes a copy, because a listener may replace itself.
template <typename Event>
bool call(std::function<bool(const Event&)> listener, const Event& event) {
    return listener && listener(event);
}

}  // namespace

DisplayObject::DisplayObject(Display& display) : display(display), lifetime(display.scheduler) {}

void DisplayObject::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void DisplayObject::setScale(double scale) {
    xScale = scale;
    yScale = scale;
}

void DisplayObject::setAnchorPoint(double across, double down) {
    anchorX = across;
    anchorY = down;
}

void DisplayObject::swallowTouches() {
    onTouch = [](const TouchEvent&) { return true; };
    onTap = [](const TapEvent&) { return true; };
}

void DisplayObject::toFront() {
    if (owner) owner->insert(*this);
}

void DisplayObject::toBack() {
    if (owner) owner->insert(0, *this);
}

void DisplayObject::removeSelf() {
    // An object without an owner, such as the root group, stays as it is.
    if (isRemoved() || !owner) return;
    display.removed.push_back(owner->release(*this));
    retire();
}

void DisplayObject::retire() {
    if (isRemoved()) return;
    // Ended before any callback runs, so that a removeSelf or retire from within onRemoved returns
    // at once.
    lifetime.end();
    if (Group* group = asGroup()) {
        const auto children = group->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            (*child)->retire();
        }
    }
    onRemoved();
}

void DisplayObject::freeze() {
    lifetime.stop();
    if (Group* group = asGroup()) {
        for (DisplayObject* child : group->children()) {
            child->freeze();
        }
    }
}

bool DisplayObject::isShown() const {
    return !isRemoved() && isVisible && alpha > 0 && (!owner || owner->isShown());
}

Transform DisplayObject::transform() const {
    Transform placing = Transform::place(position(), xScale, yScale, rotation);
    // The shift is in the object's own coordinates, so it goes through scale and rotation as well.
    // At position (100, 50), unrotated, with an xScale of 2 and a shift of (-10, 0), the origin
    // lands at (80, 50).
    placing.offset = placing(anchorShift());
    return placing;
}

Transform DisplayObject::contentTransform() const {
    return owner ? owner->contentTransform() * transform() : transform();
}

bool DisplayObject::covers(Point point) const {
    const auto bounds = localBounds();
    return bounds && bounds->contains(point);
}

bool DisplayObject::handleTouch(const TouchEvent& event) {
    return call(onTouch, event);
}

bool DisplayObject::handleTap(const TapEvent& event) {
    return call(onTap, event);
}

void DisplayObject::render(Canvas& canvas, const Paint& outer) const {
    // Negative scales pass, as they mirror the object; a scale of zero leaves no area to paint.
    if (!isVisible || alpha <= 0 || xScale == 0 || yScale == 0) return;
    draw(canvas, {.transform = outer.transform * transform(),
                  .color = outer.color * tint.withAlpha(tint.a * std::min(alpha, 1.0)),
                  .blendMode = blendMode == BlendMode::Normal ? outer.blendMode : blendMode,
                  .grayscale = outer.grayscale || grayscale,
                  .clip = outer.clip});
}

}  // namespace velmora
