#pragma once

#include <algorithm>
#include <cmath>

namespace velmora {

/// A place in content units; y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

/// A width and a height.
struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its top-left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect around(Point centre, Size size);

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The edges count as inside.
    bool contains(Point point) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect grown(double margin) const;
};

/// An affine map from one coordinate space to another.
struct Transform {
    double a = 1, b = 0;  ///< Where the x axis goes.
    double c = 0, d = 1;  ///< Where the y axis goes.
    Point offset;

    /// Scales, then turns clockwise by `degrees`, then moves to `origin`.
    static Transform place(Point origin, double xScale = 1, double yScale = 1, double degrees = 0);

    Point operator()(Point p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    bool isUpright() const { return b == 0 && c == 0; }
    bool isInvertible() const { return a * d != b * c; }
    Transform inverse() const;
};

double toRadians(double degrees);

}  // namespace velmora
