/*
 * Keeps the children that a group owns, in painting order, and walks them for search, bounds and
 * drawing. Objects change groups through release and adopt, which keep the member list and the
 * owner pointer in step. Walks that run outside code go over a copy of the list, because that code
 * may add or remove children.
 */
#include "platform/display/group.h"

namespace velmora {

void Group::insert(std::size_t index, DisplayObject& object) {
    const Group* moved = object.asGroup();
    // A group put inside itself or its own descendant would cut the loop off from the display and
    // own itself.
    const bool makesCircle = moved && (moved == this || moved->contains(*this));
    if (object.isRemoved() || !object.owner || makesCircle) return;
    // The index counts after the object has left its old place. With children A, B, C, inserting A
    // at 2 gives B, C, A; a larger index is cut to the end by adopt.
    adopt(index, object.owner->release(object));
}

void Group::removeChildren() {
    const auto present = children();
    for (auto member = present.rbegin(); member != present.rend(); ++member) {
        (*member)->removeSelf();
    }
}

std::vector<DisplayObject*> Group::children() const {
    std::vector<DisplayObject*> list;
    list.reserve(members.size());
    for (const auto& member : members) {
        list.push_back(member.get());
    }
    return list;
}

bool Group::contains(const DisplayObject& object) const {
    for (const Group* above = object.owner; above; above = above->owner) {
        if (above == this) return true;
    }
    return false;
}

DisplayObject* Group::find(const std::function<bool(DisplayObject&)>& accepts) {
    if (accepts(*this)) return this;
    for (DisplayObject* member : children()) {
        // An earlier visit may have removed this child, whose memory lasts until the removed
        // objects are released.
        if (member->isRemoved()) continue;
        if (Group* group = member->asGroup()) {
            if (DisplayObject* found = group->find(accepts)) return found;
        } else if (accepts(*member)) {
            return member;
        }
    }
    return nullptr;
}

void Group::forEach(const std::function<void(DisplayObject&)>& visit) {
    // Since no object is accepted, the search runs through the whole tree.
    find([&visit](DisplayObject& object) {
        visit(object);
        return false;
    });
}

std::optional<Rect> Group::localBounds() const {
    if (clip) return clip;
    std::optional<Rect> all;
    for (const auto& member : members) {
        const auto own = member->isVisible ? member->localBounds() : std::nullopt;
        if (!own) continue;
        const Rect placed = member->transform()(*own);
        all = all ? all->united(placed) : placed;
    }
    return all;
}

void Group::draw(Canvas& canvas, const Paint& paint) const {
    Paint inner = paint;
    // The box is in the group's coordinates, so it is transformed first; nested clips can only
    // shrink the area.
    if (clip) inner.clip = paint.clip.intersected(paint.transform(*clip));
    for (const auto& member : members) {
        member->render(canvas, inner);
    }
}

void Group::adopt(std::size_t index, std::unique_ptr<DisplayObject> object) {
    DisplayObject& adopted = *object;
    adopted.owner = this;
    members.insert(members.begin() + std::min(index, members.size()), std::move(object));
    // An object added to a removed group is retired at once, so it cannot outlive its group's end.
    if (isRemoved()) adopted.retire();
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& object) {
    // The object must be a member of this group, as the result of the search is used directly.
    const auto place = std::ranges::find(members, &object, &std::unique_ptr<DisplayObject>::get);
    auto released = std::move(*place);
    members.erase(place);
    object.owner = nullptr;
    return released;
}

}  // namespace velmora
