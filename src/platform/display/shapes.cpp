/*
 * Draws rectangles, plain or rounded, and open lines. RectShape builds its outline anew on each
 * draw from its current size and radius, so its public fields can change at any time without a
 * notice. The fill uses that outline only for round corners, while the stroke uses it for square
 * ones too.
 */
#include "platform/display/shapes.h"

#include "platform/display/display.h"

namespace velmora {

namespace {

constexpr int CORNER_SEGMENTS = 8;
/// Far enough to cover the bars of any window, and a parent that slides.
constexpr double SHIELD_OVERHANG = 1500;

/// Clockwise from the lower right corner.
std::vector<Point> outlineOf(const Rect& box, double radius) {
    const Rect inner = box.grown(-radius);
    // Radius 0 leaves one point for each corner; otherwise a quarter circle takes nine, 11.25
    // degrees apart.
    const int segments = radius > 0 ? CORNER_SEGMENTS : 0;
    std::vector<Point> outline;
    double degrees = 0;
    for (const Point centre : {Point{inner.right(), inner.bottom()}, Point{inner.x, inner.bottom()},
                               Point{inner.x, inner.y}, Point{inner.right(), inner.y}}) {
        for (int i = 0; i <= segments; ++i) {
            const double angle = toRadians(degrees + 90.0 * i / CORNER_SEGMENTS);
            const Point point = centre + Point{std::cos(angle), std::sin(angle)} * radius;
            const auto repeats = [point](Point other) { return (point - other).length() < 1e-6; };
            // Arcs that meet share a point, which goes in once: a 20 by 20 box with a radius of 10
            // gives 32 points, not 36.
            if (outline.empty() || !(repeats(outline.back()) || repeats(outline.front())))
                outline.push_back(point);
        }
        degrees += 90;
    }
    return outline;
}

}  // namespace

RectShape::RectShape(Display& display, Rect box, Color fill, double cornerRadius)
    : DisplayObject(display), size(box.size()), fill(fill), cornerRadius(cornerRadius) {
    moveTo(box.centre());
}

void RectShape::draw(Canvas& canvas, const Paint& paint) const {
    const Rect box = anchored(size);
    if (box.isEmpty()) return;
    // A box of 40 by 20 takes a radius of 10 at most; more would turn the inner box inside out.
    const double radius = std::clamp(cornerRadius, 0.0, std::min(box.width, box.height) / 2);
    if (radius > 0) {
        canvas.fillConvex(outlineOf(box, radius), paint.within({}, fill));
    } else {
        canvas.fillRect(box, paint.within({}, fill));
    }
    if (stroke.width > 0)
        canvas.strokePath(outlineOf(box, radius), stroke.width, true, paint.within({}, stroke.color));
}

TouchShield::TouchShield(Display& display, Color fill)
    : RectShape(display, display.screen.contentRect().grown(SHIELD_OVERHANG), fill) {
    swallowTouches();
}

std::optional<Rect> Line::localBounds() const {
    if (points.empty()) return std::nullopt;
    // Starting at the first point keeps the origin out of the bounds of a line that never goes
    // there.
    Rect box{points.front().x, points.front().y};
    for (const Point point : points) {
        box = box.united({point.x, point.y});
    }
    return box.grown(stroke.width / 2);
}

void Line::draw(Canvas& canvas, const Paint& paint) const {
    canvas.strokePath(points, stroke.width, false, paint.within({}, stroke.color));
}

}  // namespace velmora
