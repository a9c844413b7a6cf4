#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"

namespace velmora {

/// How a scroll view is made.
struct ScrollOptions {
    Size size{100, 100};
    bool horizontal = true;
    bool vertical = true;
    bool isBounceEnabled = true;
    bool hideBackground = false;
    bool hideScrollBar = false;
    Color backgroundColor = WHITE;
    double friction =
        0.95;  ///< The share of its speed that a flung content keeps each frame; 0 stops it dead.
};

/// The way that the content was moving when it reached an end.
enum class ScrollDirection { Up, Down, Left, Right };

/// A window on a larger content, which the finger drags and flings and the wheel turns.
/// It is placed by its anchor, like an image.
class ScrollView : public Group {
public:
    ScrollView(Display& display, ScrollOptions options);

    /// The scrolled group; its origin is the top-left corner of the content.
    Group& content() { return scrolled; }

    /// Hears each phase of a touch that the view holds, after the view has dealt with it.
    std::function<void(const TouchEvent&)> onScrollTouch;
    std::function<void(ScrollDirection)> onLimitReached;
    /// Called when the content comes to rest after a fling, a bounce, the wheel or `scrollTo`.
    std::function<void()> onStopped;

    Size viewSize() const { return options.size; }
    /// The window changes size about its anchor; the content keeps its place as far as its ends allow.
    void setViewSize(Size size);
    /// Until a side is set, the content's drawn extent counts.
    void setScrollWidth(double width);
    void setScrollHeight(double height);
    Size scrollSize() const;

    /// 0 at the start, negative as the content moves left and up.
    Point contentPosition() const { return scrolled.position(); }
    /// The position is kept within the content's ends.
    void scrollTo(Point position, Millis time, std::function<void()> onComplete = {});
    /// A locked view ignores the finger and the wheel.
    void setLocked(bool lock) { locked = lock; }
    /// Takes over a touch that began on something in the content, which is told that it is cancelled.
    void takeFocus(const TouchEvent& event);

protected:
    Point anchorShift() const override;
    bool handleTouch(const TouchEvent& event) override;
    bool handleWheel(Point distance) override;

private:
    Point alongAxes(Point way) const;
    Point withinEnds(Point position) const;
    void grab(Point finger);
    void drag(Point finger);
    void release();
    void glide();
    void comeToRest();
    void keepWithinEnds();
    void place(Point position);
    void reportLimit(Point overshoot) const;

    ScrollOptions options;
    Group& scrolled;
    RectShape& scrollBar;
    RectShape& background;
    std::optional<double> scrollWidth;
    std::optional<double> scrollHeight;
    bool locked = false;

    bool dragging = false;
    Point grip;  ///< From the content's origin to the finger.
    Point lastFramePosition;
    Point velocity;  ///< Units a frame.
    Ticket motion;
};

}  // namespace velmora
