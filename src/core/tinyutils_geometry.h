#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

/// Distances, hit tests and grid steps. Edges always count as inside.
namespace velmora::tinyutils {

inline constexpr std::array<std::string_view, 4> MAP_DIRS_4{"up", "right", "down", "left"};
inline constexpr std::array<std::string_view, 8> MAP_DIRS_8{"up",   "up_right",  "right", "down_right",
                                                            "down", "down_left", "left",  "up_left"};

double getDistance(double x1, double y1, double x2, double y2);
/// The slope of the line in degrees, from -90 to 90.
double getAngle(double x1, double y1, double x2, double y2);
/// One step on a grid in one of `MAP_DIRS_8`; any other direction stays put.
Point getTransPos(double x, double y, std::string_view dir);

/// A rectangle from its centre and size.
Rect rectTrans(double cx, double cy, double width, double height);
/// "left,top,width,height"; none unless the first four pieces are numbers.
std::optional<Rect> strToRect(std::string_view text);

bool checkPointHitRect(double x, double y, const Rect& rect);
bool checkRectHitRect(const Rect& a, const Rect& b);
/// All four points are first rounded down to whole units.
bool isInTriangle(Point p, Point a, Point b, Point c);

/// From components of 0 to 255.
Color convColor(double r, double g, double b, double a = 255);

}  // namespace velmora::tinyutils
