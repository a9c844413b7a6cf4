/*
 * Measures between cell centres on a hex grid, looks up touching cells and their directions, and
 * tests points against the hex face.
 */
#include "map/map_geometry.h"

#include "core/tinyutils_geometry.h"

namespace velmora {

namespace {

/// Even rows lie half a cell further right.
Point centreInCells(CellPos cell) {
    return {cell.x + (cell.y % 2 == 0 ? 0.5 : 0), static_cast<double>(cell.y)};
}

}  // namespace

Point offsetBetween(CellPos from, CellPos to) {
    const Point cells = centreInCells(to) - centreInCells(from);
    // Rows overlap by a quarter of a cell's height, so unscaled they lie 49 - 12.25 = 36.75 apart.
    return Point{cells.x * MAPCELL_WIDTH, cells.y * (MAPCELL_HEIGHT - MAPCELL_QUARTER_HEIGHT)} *
           MAPCELL_SCALE;
}

double distanceBetween(CellPos from, CellPos to) {
    return (centreInCells(to) - centreInCells(from)).length();
}

CellPos neighbourOf(CellPos cell, HexDir dir) {
    return neighbourhood(cell)[static_cast<std::size_t>(dir)].pos();
}

HexDir directionBetween(CellPos from, CellPos to) {
    for (const HexRingCell& neighbour : neighbourhood(from)) {
        if (neighbour.pos() == to) return neighbour.dir;
    }
    return HexDir::None;
}

HexDir oppositeDir(HexDir dir) {
    // Steps from the origin and asks which direction leads back, so no table of opposites is
    // needed.
    return directionBetween(neighbourOf({}, dir), {});
}

bool isInsideHex(Point point) {
    constexpr double WIDTH = MAPCELL_WIDTH * MAPCELL_SCALE;
    constexpr double HEIGHT = MAPCELL_HEIGHT * MAPCELL_SCALE;
    constexpr double MIDDLE = MAPCELL_HALF_WIDTH * MAPCELL_SCALE;
    constexpr double UPPER = MAPCELL_QUARTER_HEIGHT * MAPCELL_SCALE;
    constexpr double LOWER = HEIGHT - UPPER;

    if (!Rect{0, 0, WIDTH, HEIGHT}.contains(point)) return false;
    // Between its two pointed ends the hex is as wide as its box: unscaled, from y = 12.25 to
    // 36.75.
    if (point.y >= UPPER && point.y <= LOWER) return true;
    return tinyutils::isInTriangle(point, {MIDDLE, 0}, {0, UPPER}, {WIDTH, UPPER}) ||
           tinyutils::isInTriangle(point, {MIDDLE, HEIGHT}, {0, LOWER}, {WIDTH, LOWER});
}

}  // namespace velmora
