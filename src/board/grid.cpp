/*
 * Stores the tiles in one flat list, column by column, and answers the questions of the rules
 * about single cells. The list of positions is filled in the same order, so a place in one is the
 * same place in the other. Random choices go through the caller's generator and return positions,
 * leaving the tiles unchanged.
 */
#include "board/grid.h"

#include <algorithm>
#include <stdexcept>

#include "platform/random.h"

namespace velmora {

namespace {

constexpr int HIGHEST_LOT = 10'000;

/// Each cell that qualifies draws a lot, and the highest win.
template <typename Test>
std::vector<CellPos> drawLots(const Grid& grid, int count, Random& random, Test qualifies) {
    std::vector<std::pair<int, CellPos>> lots;
    for (const CellPos cell : grid.cells()) {
        if (qualifies(grid.at(cell))) lots.emplace_back(random.between(1, HIGHEST_LOT), cell);
    }
    // Pairs compare by lot first and then by cell, so equal lots still have a fixed order.
    std::ranges::sort(lots, std::greater());
    // A negative count, such as ALL, or one above the number of lots keeps them all; 0 keeps none.
    if (count >= 0 && count < std::ssize(lots)) lots.resize(count);

    std::vector<CellPos> winners;
    winners.reserve(lots.size());
    for (const auto& [lot, cell] : lots) {
        winners.push_back(cell);
    }
    return winners;
}

}  // namespace

Grid::Grid(int w, int h, const std::set<CellPos>& block) : w(w), h(h) {
    for (int x = 1; x <= w; ++x) {
        for (int y = 1; y <= h; ++y) {
            order.push_back({x, y});
            tiles.push_back({.isBlock = block.contains({x, y})});
        }
    }
}

std::size_t Grid::indexOf(CellPos cell) const {
    if (!contains(cell)) throw std::out_of_range("a cell outside the board was used");
    // Must match the order in which the constructor fills the lists: with 8 rows, cell (3, 2) is
    // at 2 * 8 + 1 = 17.
    return (cell.x - 1) * h + (cell.y - 1);
}

const Tile* Grid::getItem(CellPos cell) const {
    return contains(cell) && !at(cell).isBlock ? &at(cell) : nullptr;
}

bool Grid::lock(CellPos cell, int amount) {
    if (!getItem(cell) || at(cell).isEliminated) return false;
    int& level = at(cell).lockCount;
    // The amount is capped before the addition so that a huge one cannot overflow. Level 4 plus
    // 100 becomes 4 + 6 and ends at 6; level 3 minus 5 ends at 1.
    level = std::clamp(level + std::min(amount, MAX_LOCK), 1, MAX_LOCK);
    return true;
}

std::vector<CellPos> Grid::drawOfCategory(std::string_view category, int count, Random& random) const {
    return drawLots(*this, count, random,
                    [category](const Tile& tile) { return !tile.isBlock && tile.category == category; });
}

std::vector<CellPos> Grid::drawLocked(int count, Random& random) const {
    return drawLots(*this, count, random, [](const Tile& tile) { return tile.lockCount > 0; });
}

std::optional<CellPos> Grid::drawOpenCell(Random& random) const {
    // Without an open cell the loop below would never end. An empty grid also returns here, before
    // a number is drawn from an empty range.
    if (std::ranges::all_of(tiles, &Tile::isBlock)) return std::nullopt;
    while (true) {
        const CellPos cell{random.between(1, w), random.between(1, h)};
        if (!isBlock(cell)) return cell;
    }
}

CellPos toward(CellPos cell, Direction direction, int steps) {
    switch (direction) {
        case Direction::Up:
            return {cell.x, cell.y - steps};
        case Direction::Down:
            return {cell.x, cell.y + steps};
        case Direction::Left:
            return {cell.x - steps, cell.y};
        case Direction::Right:
            return {cell.x + steps, cell.y};
    }
    return cell;
}

bool areNeighbours(CellPos one, CellPos other) {
    return std::abs(one.x - other.x) + std::abs(one.y - other.y) == 1;
}

}  // namespace velmora
