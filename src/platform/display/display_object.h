#pragma once

#include <string>

#include "platform/color.h"
#include "platform/display/canvas.h"
#include "platform/display/handle.h"
#include "platform/display/tween.h"
#include "platform/events.h"

namespace velmora {

class Display;
class Group;

/// What an object tells a tool that looks at the screen.
struct ElementFacts {
    std::string type = "object";
    std::optional<std::string> text;
    bool enabled = true;
};

/// Anything on the display. It is made by `Group::add`, owned by its group, and gone with `removeSelf`.
///
/// Listeners give true to keep an event from going on: first to the object's groups, then to what lies
/// beneath.
class DisplayObject {
public:
    explicit DisplayObject(Display& display);
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    Display& display;
    /// Ends when the object is removed.
    Lifetime lifetime;
    std::string id;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    /// The share of the width and height that lies left of and above (x, y). Groups and shapes drawn
    /// from points keep their origin there instead.
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool isVisible = true;
    bool isHitTestable = false;  ///< Gets touches even while hidden or fully transparent.
    // These three pass on to a group's children.
    Color tint = WHITE;
    BlendMode blendMode = BlendMode::Normal;
    bool grayscale = false;

    std::function<bool(const TouchEvent&)> onTouch;
    std::function<bool(const TapEvent&)> onTap;

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale);
    void setAnchorPoint(double across, double down);
    /// Keeps every touch and tap from what lies beneath.
    void swallowTouches();

    Group* parent() const { return owner; }
    void toFront();
    void toBack();
    /// Takes the object and all in it off the display and ends their lifetimes. Safe at any time, also twice
    /// or from the object's own callback: the memory stays until the end of the frame.
    void removeSelf();
    bool isRemoved() const { return !lifetime.isAlive(); }
    /// Stops all that was or will be scheduled for the object and all in it, which stay on the display as
    /// they are until they are removed.
    void freeze();
    /// Visible and not fully transparent, as is every group above it.
    bool isShown() const;

    /// What the object covers in its own coordinates; none when that is nothing, as for an empty group.
    virtual std::optional<Rect> localBounds() const = 0;
    /// The size before scale and rotation.
    double width() const { return localBounds().value_or(Rect{}).width; }
    double height() const { return localBounds().value_or(Rect{}).height; }
    /// The box around what is drawn, in the parent's coordinates.
    Rect drawnBounds() const { return transform()(localBounds().value_or(Rect{})); }
    double drawnWidth() const { return drawnBounds().width; }
    double drawnHeight() const { return drawnBounds().height; }
    /// The box around what is drawn, in content coordinates.
    Rect contentBounds() const { return contentTransform()(localBounds().value_or(Rect{})); }

    Transform transform() const;
    Transform contentTransform() const;
    Point localToContent(Point point = {}) const { return contentTransform()(point); }
    Point contentToLocal(Point point) const { return contentTransform().inverse()(point); }

    /// Tweens and hops die with the object.
    Ticket tween(Tween change);
    Ticket hop(Hop jump);
    void cancelTweens();

    virtual ElementFacts describe() const { return {}; }
    /// This object as a group, or null.
    virtual Group* asGroup() { return nullptr; }

protected:
    /// A box of this size, placed about the origin by the anchor.
    Rect anchored(Size size) const {
        return {-anchorX * size.width, -anchorY * size.height, size.width, size.height};
    }

    /// Where the object's own (0, 0) lies from its position: for a group that is placed by its anchor.
    virtual Point anchorShift() const { return {}; }
    virtual void draw(Canvas& canvas, const Paint& paint) const = 0;
    /// Whether a point, in the object's own coordinates, touches it.
    virtual bool covers(Point point) const;
    virtual bool handleTouch(const TouchEvent& event);
    virtual bool handleTap(const TapEvent& event);
    /// `distance` is how far the wheel asks the content to move.
    virtual bool handleWheel(Point /*distance*/) { return false; }
    /// For the object that has the keyboard.
    virtual bool handleKey(const KeyEvent& /*event*/) { return false; }
    virtual void handleText(std::string_view /*typed*/) {}
    virtual void keyboardChanged(bool /*hasKeyboard*/) {}
    /// Called once, after the object's children have gone and its lifetime has ended.
    virtual void onRemoved() {}

private:
    friend class Display;
    friend class Group;
    friend class Input;

    void render(Canvas& canvas, const Paint& outer) const;
    void retire();
    Lifetime& tweenLifetime();

    Group* owner = nullptr;
    std::optional<Lifetime> tweens;
};

}  // namespace velmora
