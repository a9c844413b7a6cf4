#pragma once

#include "board/grid.h"

namespace velmora {

/// One tile's way down its column.
struct Fall {
    CellPos from;
    CellPos to;
};

/// Lets the tiles fall, with their locks and past blocked cells, until every hole is at the top of its
/// column.
std::vector<Fall> applyGravity(Grid& grid);

}  // namespace velmora
