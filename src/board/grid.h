#pragma once

#include <string>
#include <vector>

#include "game/match_rec.h"

namespace velmora {

/// What the rules know of one cell.
struct Tile {
    std::string category;
    bool isBlock = false;
    bool isEliminated = false;  ///< Cleared, and waiting for gravity and the refill.
    int lockCount = 0;
};

/// The cells of a board, without sprites or time. Columns count from the left and rows from the top, from 1.
class Grid {
public:
    static constexpr int MAX_LOCK = 6;
    /// As the count of `lockWith` or `unlock`: every tile that qualifies.
    static constexpr int ALL = -1;

    Grid() = default;
    /// The tiles have no category yet.
    Grid(int w, int h, const std::set<CellPos>& block);

    int width() const { return w; }
    int height() const { return h; }
    /// Every cell, column by column from the top: the order in which the rules look and draw.
    const std::vector<CellPos>& cells() const { return order; }
    /// The cell's place in `cells`. Throws for one outside the grid.
    std::size_t indexOf(CellPos cell) const;
    bool contains(CellPos cell) const { return cell.x >= 1 && cell.x <= w && cell.y >= 1 && cell.y <= h; }

    Tile& at(CellPos cell) { return tiles[indexOf(cell)]; }
    const Tile& at(CellPos cell) const { return tiles[indexOf(cell)]; }
    /// Null outside the grid and on a blocked cell.
    const Tile* getItem(CellPos cell) const;
    bool isBlock(CellPos cell) const { return contains(cell) && at(cell).isBlock; }
    bool isLocked(CellPos cell) const { return contains(cell) && at(cell).lockCount > 0; }
    /// Open and without a lock, so that it can be touched, swapped, lined up and cleared.
    bool isFree(CellPos cell) const { return getItem(cell) && !isLocked(cell); }

    /// Adds lock levels, leaving at least one. False for a cell that holds no tile to lock.
    bool lock(CellPos cell, int amount);
    /// Up to `count` cells of the category, and of the locked cells, in random order.
    std::vector<CellPos> drawOfCategory(std::string_view category, int count, Random& random) const;
    std::vector<CellPos> drawLocked(int count, Random& random) const;
    /// None when every cell is blocked.
    std::optional<CellPos> drawOpenCell(Random& random) const;

private:
    int w = 0;
    int h = 0;
    std::vector<CellPos> order;
    std::vector<Tile> tiles;
};

enum class Direction { Up, Down, Left, Right };

/// The cell that lies `steps` cells away.
CellPos toward(CellPos cell, Direction direction, int steps = 1);
/// Side by side or one above the other.
bool areNeighbours(CellPos one, CellPos other);

}  // namespace velmora
