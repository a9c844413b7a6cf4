/*
 * Plain geometry on coordinates, with y growing downwards, so that "up" is a step of -1. The
 * functions keep no state.
 */
#include "core/tinyutils_geometry.h"

#include "core/number.h"
#include "core/sptools_text.h"

namespace velmora::tinyutils {

namespace {

/// In the order of `MAP_DIRS_8`.
constexpr std::array<Point, 8> STEPS{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

double doubleArea(Point u, Point v, Point w) {
    return std::abs((v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y));
}

}  // namespace

double getDistance(double x1, double y1, double x2, double y2) {
    return Point{x2 - x1, y2 - y1}.length();
}

// Equal heights return early, which also avoids 0/0 for two equal points. A vertical line divides
// by zero to an infinity, whose arctangent is a quarter turn. Opposite directions give the same
// slope.
double getAngle(double x1, double y1, double x2, double y2) {
    if (y1 == y2) return 0;
    return std::atan((y2 - y1) / (x2 - x1)) / toRadians(1);
}

Point getTransPos(double x, double y, std::string_view dir) {
    const auto found = std::ranges::find(MAP_DIRS_8, dir);
    return Point{x, y} + (found == MAP_DIRS_8.end() ? Point{} : STEPS[found - MAP_DIRS_8.begin()]);
}

Rect rectTrans(double cx, double cy, double width, double height) {
    return Rect::around({cx, cy}, {width, height});
}

std::optional<Rect> strToRect(std::string_view text) {
    std::vector<double> sides;
    for (const std::string& piece : sptools::splitString(text, ",", 4)) {
        // Pieces that are no numbers are skipped, so "10,20,x,40" leaves three sides and gives
        // none.
        if (const auto number = textToNumber(piece)) sides.push_back(*number);
    }
    if (sides.size() < 4) return std::nullopt;
    return Rect{sides[0], sides[1], sides[2], sides[3]};
}

bool checkPointHitRect(double x, double y, const Rect& rect) {
    return rect.contains({x, y});
}

bool checkRectHitRect(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

bool isInTriangle(Point p, Point a, Point b, Point c) {
    for (Point* point : {&p, &a, &b, &c}) {
        *point = {std::floor(point->x), std::floor(point->y)};
    }
    // The point is inside when the three triangles it forms with the sides add up to the whole.
    // For (0,0), (4,0), (0,4), the point (1,1) gives 4 + 4 + 8 = 16, equal to the whole, but (4,4)
    // gives 48. Whole coordinates make this exact comparison workable.
    return doubleArea(a, b, c) == doubleArea(a, b, p) + doubleArea(a, c, p) + doubleArea(b, c, p);
}

Color convColor(double r, double g, double b, double a) {
    return Color::bytes(r, g, b, a);
}

}  // namespace velmora::tinyutils
