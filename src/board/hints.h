#pragma once

#include "board/grid.h"

namespace velmora {

/// The pattern that a move completes: two tiles in a row or in a column, the same with a gap between them.
enum class HintStyle { H, V, SH, SV, Bomb };

/// One possible move.
struct Hint {
    CellPos cell;                  ///< The tile to move, or the bomb to tap.
    std::optional<Direction> dir;  ///< None for a bomb.
    HintStyle style = HintStyle::Bomb;
    std::string category;
    bool isLocked = false;  ///< The tile, or the cell that it moves into, has a lock.

    /// The cell to swap with; a bomb's own.
    CellPos target() const { return dir ? toward(cell, *dir) : cell; }
};

/// Every move that would make a line if no tile were locked, once for each pattern, and then every bomb.
std::vector<Hint> getHint(const Grid& grid, const MatchRec& options);

/// The hints of the record's first two categories, or all of them when there are none of those.
std::vector<Hint> preferGoals(std::vector<Hint> hints, const MatchRec& options);

}  // namespace velmora
