#include "board/lines.h"

#include <algorithm>

namespace velmora {

namespace {

bool holds(const TileGroup& group, CellPos cell) {
    return std::ranges::find(group.cells, cell) != group.cells.end();
}

void include(TileGroup& group, CellPos cell) {
    if (!holds(group, cell)) group.cells.push_back(cell);
}

int runLength(const Grid& grid, CellPos start, Direction direction) {
    const std::string& category = grid.at(start).category;
    int length = 0;
    for (CellPos cell = start; grid.isFree(cell) && grid.at(cell).category == category;
         cell = toward(cell, direction)) {
        ++length;
    }
    return length;
}

/// The runs that start at the cell, the one across first; no cells when there is none.
TileGroup findLinesFrom(const Grid& grid, CellPos start) {
    TileGroup lines{grid.at(start).category};
    for (const Direction direction : {Direction::Right, Direction::Down}) {
        const int length = runLength(grid, start, direction);
        if (length < LINE_LENGTH) continue;
        for (int step = 0; step < length; ++step) {
            include(lines, toward(start, direction, step));
        }
    }
    return lines;
}

/// False, changing nothing, when the two share no cell.
bool join(TileGroup& earlier, const TileGroup& later) {
    const auto shared = std::ranges::find_first_of(earlier.cells, later.cells);
    if (shared == earlier.cells.end()) return false;
    earlier.center = *shared;
    for (const CellPos cell : later.cells) {
        include(earlier, cell);
    }
    return true;
}

}  // namespace

std::vector<TileGroup> findGroups(const Grid& grid) {
    std::vector<TileGroup> groups;
    for (const CellPos cell : grid.cells()) {
        TileGroup lines = findLinesFrom(grid, cell);
        if (!lines.cells.empty()) groups.push_back(std::move(lines));
    }
    // From the back, so that a group carries what it has gathered into the one that it joins.
    for (auto later = std::ssize(groups) - 1; later > 0; --later) {
        for (auto earlier = later - 1; earlier >= 0; --earlier) {
            if (!join(groups[earlier], groups[later])) continue;
            groups.erase(groups.begin() + later);
            break;
        }
    }
    return groups;
}

}  // namespace velmora
