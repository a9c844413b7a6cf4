#pragma once

#include <vector>

#include "game/cell_pos.h"

namespace velmora {

class MapObject;

/// Walks the player to a cell of the window, one step at a time.
class PathWalker {
public:
    explicit PathWalker(MapObject& map) : map(map) {}

    bool isPathMoving() const { return walking; }
    /// The cells from the goal back to the start, within the window; empty when there is no way.
    std::vector<CellPos> findPath(CellPos start, CellPos goal) const;
    /// Goes to the goal or, when there is no way, to its nearest free neighbour. A running step ends first.
    void walkTo(CellPos goal);
    /// Ends the walk after the running step.
    void stopMove();

    // For the steps: just before the player is placed, when a step is over, and when one is blocked.
    void arrive();
    void goOn();
    void endWalk();

private:
    std::vector<CellPos> windowNeighbours(CellPos cell, bool ignoreBlockList) const;
    std::vector<CellPos> findPathNear(CellPos goal) const;
    void takeStep();

    MapObject& map;
    bool walking = false;
    bool stepping = false;  ///< The running step is part of a walk.
    bool nextStop = false;
    std::optional<CellPos> nextPathTo;
    std::vector<CellPos> ahead;  ///< The destination first, the next cell last.
};

}  // namespace velmora
