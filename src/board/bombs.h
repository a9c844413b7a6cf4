#pragma once

#include "board/lines.h"

namespace velmora {

enum class Axis { Horizontal, Vertical };

/// A cell in the way of a bomb.
struct BlastCell {
    CellPos cell;
    int distance = 0;
};

/// Whether the category is one of the record's three bombs, be they on or off.
bool isBomb(const MatchRec& options, std::string_view category);

/// The bomb that a cleared group leaves behind; none for a mere line of three, or while bombs are off.
std::optional<std::string> bombFor(const MatchRec& options, const TileGroup& group,
                                   std::optional<Axis> lastSwitchDir);

/// The cells that the tile sweeps when it is cleared, in order; none unless it is a bomb and bombs are on.
std::vector<BlastCell> blastOf(const MatchRec& options, const Grid& grid, CellPos bomb);

}  // namespace velmora
