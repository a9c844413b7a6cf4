#pragma once

#include "core/cst.h"
#include "game/hex_rings.h"
#include "platform/geometry.h"

namespace velmora {

// A cell's picture is its hex face with the tile's side below it. These sizes are unscaled.
inline constexpr double MAPCELL_PIC_WIDTH = 48;
inline constexpr double MAPCELL_PIC_HEIGHT = 60;
inline constexpr double MAPCELL_WIDTH = 49;
inline constexpr double MAPCELL_HEIGHT = 49;
inline constexpr double MAPCELL_HALF_WIDTH = MAPCELL_WIDTH / 2;
inline constexpr double MAPCELL_HALF_HEIGHT = MAPCELL_HEIGHT / 2;
inline constexpr double MAPCELL_QUARTER_WIDTH = MAPCELL_WIDTH / 4;
inline constexpr double MAPCELL_QUARTER_HEIGHT = MAPCELL_HEIGHT / 4;
using cst::MAPCELL_SCALE;

/// From the middle of a cell's picture, which is the cell's position, to the middle of its face.
inline constexpr Point MAPCELL_FACE_OFFSET{0, (MAPCELL_HEIGHT - MAPCELL_PIC_HEIGHT) / 2 * MAPCELL_SCALE};

/// The alpha of the cells beyond the render level.
inline constexpr double MAP_OUTSIDE_ALPHA = 0.9;

/// How far apart two cells are drawn.
Point offsetBetween(CellPos from, CellPos to);
/// The straight line between two cells, in cells.
double distanceBetween(CellPos from, CellPos to);

CellPos neighbourOf(CellPos cell, HexDir dir);
/// `HexDir::None` unless the cells touch.
HexDir directionBetween(CellPos from, CellPos to);
HexDir oppositeDir(HexDir dir);

/// Whether a point, measured from the top-left corner of a scaled cell picture, lies on the hex face.
bool isInsideHex(Point point);

}  // namespace velmora
