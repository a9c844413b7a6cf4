#pragma once

#include <memory>
#include <vector>

#include "platform/display/display_object.h"

namespace velmora {

/// Owns other objects and draws them in order, the last on top. Its origin is its position.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    /// Cuts drawing and touches to this box, which then also counts as the group's bounds.
    std::optional<Rect> clip;

    /// Makes a `T(display, args...)` on top of the other children.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        auto made = std::make_unique<T>(display, std::forward<Args>(args)...);
        T& object = *made;
        adopt(members.size(), std::move(made));
        return object;
    }

    /// Moves an object here from wherever it is; it keeps its x and y. Index 0 is the back.
    void insert(DisplayObject& object) { insert(members.size(), object); }
    void insert(std::size_t index, DisplayObject& object);
    void removeChildren();

    std::size_t numChildren() const { return members.size(); }
    DisplayObject& child(std::size_t index) const { return *members.at(index); }
    /// A copy of the list, back to front, so that it is safe to add or remove while going through it.
    std::vector<DisplayObject*> children() const;
    /// Whether the object lies anywhere below this group.
    bool contains(const DisplayObject& object) const;

    /// The first object, this group included, that the test accepts: each before its children, back to front.
    DisplayObject* find(const std::function<bool(DisplayObject&)>& accepts);
    /// Visits in the order of `find`.
    void forEach(const std::function<void(DisplayObject&)>& visit);

    /// The box around the visible children.
    std::optional<Rect> localBounds() const override;
    Group* asGroup() final { return this; }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;
    /// A group is touched through its children.
    bool covers(Point /*point*/) const override { return false; }

private:
    friend class DisplayObject;
    friend class Input;

    void adopt(std::size_t index, std::unique_ptr<DisplayObject> object);
    std::unique_ptr<DisplayObject> release(DisplayObject& object);

    std::vector<std::unique_ptr<DisplayObject>> members;
};

}  // namespace velmora
