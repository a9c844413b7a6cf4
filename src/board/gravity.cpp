#include "board/gravity.h"

namespace velmora {

namespace {

/// The lowest hole under the cell.
std::optional<CellPos> getFallTarget(const Grid& grid, CellPos cell) {
    for (int y = grid.height(); y > cell.y; --y) {
        const Tile* tile = grid.getItem({cell.x, y});
        if (tile && tile->isEliminated) return CellPos{cell.x, y};
    }
    return std::nullopt;
}

}  // namespace

std::vector<Fall> applyGravity(Grid& grid) {
    std::vector<Fall> falls;
    // Each column from the bottom, so that it keeps its order.
    for (auto cell = grid.cells().rbegin(); cell != grid.cells().rend(); ++cell) {
        Tile& tile = grid.at(*cell);
        if (tile.isBlock || tile.isEliminated) continue;
        if (const auto target = getFallTarget(grid, *cell)) {
            std::swap(tile, grid.at(*target));
            falls.push_back({*cell, *target});
        }
    }
    return falls;
}

}  // namespace velmora
