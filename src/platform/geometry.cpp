/*
 * Computes with rectangles and affine maps in a space where y grows downward. Maps are built by
 * place, chained by multiplication and undone by inverse; applied to a rectangle, they give an
 * upright one again.
 */
#include "platform/geometry.h"

#include <numbers>

namespace velmora {

Rect Rect::around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Clamped at zero: spans of 0 to 10 and 20 to 30 would give 10 - 20, and so get a width of 0,
    // which isEmpty reports.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Transform Transform::place(Point origin, double xScale, double yScale, double degrees) {
    if (degrees == 0) return {xScale, 0, 0, yScale, origin};
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, origin};
}

Rect Transform::operator()(const Rect& rect) const {
    // Absolute values add up the reach of both axes, whatever their signs: turned by 90 degrees,
    // 100 by 20 becomes 20 by 100.
    const Size size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                    std::abs(b) * rect.width + std::abs(d) * rect.height};
    return Rect::around((*this)(rect.centre()), size);
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, (*this)(inner.offset)};
}

Transform Transform::inverse() const {
    // A map that flattens the plane cannot be undone, and gives the identity.
    if (!isInvertible()) return {};
    const double determinant = a * d - b * c;
    Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    // result has no offset yet, so this applies its linear part alone: doubling and then moving by
    // 10 is undone by halving and then moving by -5.
    result.offset = result(offset) * -1;
    return result;
}

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace velmora
