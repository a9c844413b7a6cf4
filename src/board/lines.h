#pragma once

#include "board/grid.h"

namespace velmora {

/// The fewest tiles that make a line.
inline constexpr int LINE_LENGTH = 3;

/// Tiles of one category that are cleared together.
struct TileGroup {
    std::string category;
    std::vector<CellPos> cells;
    std::optional<CellPos> center;  ///< Where two of its runs meet; none for the runs of a single cell.
};

/// Every line on the grid. Runs stop at blocked and locked cells; those that share a cell make one group.
std::vector<TileGroup> findGroups(const Grid& grid);

}  // namespace velmora
