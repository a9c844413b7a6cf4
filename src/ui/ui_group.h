#pragma once

#include "platform/display/group.h"

namespace velmora {

/// How a size follows its reference size. Layout files hold these numbers.
enum SizeMode { SIZE_ABSOLUTE, SIZE_PERCENT, SIZE_PARENT_MINUS, SIZE_PERCENT_WIDTH, SIZE_PERCENT_HEIGHT };

/// The corner of the parent's box that a position is measured from. Layout files hold these numbers.
enum PositionMode {
    POS_BOTTOM_LEFT,
    POS_TOP_LEFT,
    POS_TOP_RIGHT,
    POS_BOTTOM_RIGHT,
    POS_PERCENT,  ///< From the bottom left.
    POS_TOP_LEFT_ALT,
};

/// A size as a layout gives it.
struct TuiSize {
    Size size;
    SizeMode mode = SIZE_ABSOLUTE;

    Size resolve(Size reference) const;
};

/// A position as a layout gives it.
struct TuiPosition {
    double x = 0;
    double y = 0;
    PositionMode mode = POS_BOTTOM_LEFT;
};

/// A group with a box, in which it places its children. At first its origin is the box's bottom-left corner.
class LayoutGroup : public Group {
public:
    using Group::Group;

    double tui_content_width = 0;
    double tui_content_height = 0;

    Size boxSize() const { return {tui_content_width, tui_content_height}; }
    /// The box in the group's own coordinates.
    Rect box() const;

    /// A panel or a rectangle takes the new size; children stay where they are.
    void setSize(double width, double height);
    /// Where in the box the origin lies: 0 is left or top, 1 is right or bottom.
    void setAnchor(double across, double down);
    /// Puts the box's top-left corner there.
    void setPos(double left, double top);
    /// A position in the box, in the group's own coordinates.
    Point getChildPos(TuiPosition position) const;

protected:
    /// Fits what the group itself draws to its box and anchor.
    virtual void arrange() {}

private:
    double _anchorX = 0;
    double _anchorY = 1;
};

}  // namespace velmora
