#pragma once

#include <vector>

#include "platform/display/display_object.h"

namespace velmora {

/// The line along a shape's edge.
struct Stroke {
    double width = 0;
    Color color = WHITE;
};

/// A filled rectangle, with round corners when it has a radius.
class RectShape : public DisplayObject {
public:
    /// Covers `box` of its parent: its position is the box's centre.
    RectShape(Display& display, Rect box, Color fill = WHITE, double cornerRadius = 0);

    Size size;
    Color fill;
    double cornerRadius;
    Stroke stroke;

    std::optional<Rect> localBounds() const override { return anchored(size); }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;
};

/// Covers the whole screen and keeps every touch, tap and turn of the wheel from what lies beneath.
class TouchShield : public RectShape {
public:
    explicit TouchShield(Display& display, Color fill = CLEAR);

protected:
    bool handleWheel(Point /*distance*/) override { return true; }
};

/// Straight lines from point to point, in the object's own coordinates.
class Line : public DisplayObject {
public:
    Line(Display& display, std::vector<Point> points, Stroke stroke = {1, WHITE})
        : DisplayObject(display), points(std::move(points)), stroke(stroke) {}

    std::vector<Point> points;
    Stroke stroke;

    std::optional<Rect> localBounds() const override;

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;
    bool covers(Point /*point*/) const override { return false; }
};

}  // namespace velmora
