#pragma once

#include <functional>
#include <vector>

#include "game/cell_pos.h"

namespace velmora {

/// How a grid is searched.
struct RouteRules {
    /// The places one step from a place, in the order in which they are tried.
    std::function<std::vector<CellPos>(CellPos)> successors;
    /// A guess at the way between two places.
    std::function<double(CellPos, CellPos)> estimate;
};

/// An A* search. Gives the places from the goal back to the start; empty when there is no way.
std::vector<CellPos> searchRoute(CellPos start, CellPos goal, const RouteRules& rules);

}  // namespace velmora
