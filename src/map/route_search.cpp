/*
 * Searches for a way over a grid that is known only through the two functions in the rules.
 * `nodes` keeps the cheapest cost and the parent of each place met, and `open` lists those still
 * to be expanded.
 */
#include "map/route_search.h"

#include <algorithm>
#include <map>

namespace velmora {

namespace {

// Three steps cost 30. Estimates are added to this, so one above 10 for each remaining step can
// lead to a longer way.
constexpr double STEP_COST = 10;

struct Node {
    double cost = 0;
    double total = 0;
    // Empty for the start, which is where `wayBackFrom` stops.
    std::optional<CellPos> parent;
};

using Nodes = std::map<CellPos, Node>;

std::vector<CellPos> wayBackFrom(CellPos goal, const Nodes& nodes) {
    std::vector<CellPos> route;
    for (std::optional place = goal; place; place = nodes.at(*place).parent) {
        route.push_back(*place);
    }
    return route;
}

}  // namespace

std::vector<CellPos> searchRoute(CellPos start, CellPos goal, const RouteRules& rules) {
    Nodes nodes{{start, {.total = rules.estimate(start, goal)}}};
    std::vector<CellPos> open{start};
    while (!open.empty()) {
        const auto best = std::ranges::min_element(open, {}, [&](CellPos at) { return nodes[at].total; });
        const CellPos place = *best;
        open.erase(best);
        if (place == goal) return wayBackFrom(goal, nodes);

        const double cost = nodes[place].cost + STEP_COST;
        for (const CellPos next : rules.successors(place)) {
            const auto known = nodes.find(next);
            // Only a strictly cheaper way replaces a known one. Without this, neighbours would
            // reopen each other without end.
            if (known != nodes.end() && known->second.cost <= cost) continue;
            nodes[next] = {cost, cost + rules.estimate(next, goal), place};
            // A place that is already open needs no second entry, as its new total is read from
            // `nodes`.
            if (std::ranges::find(open, next) == open.end()) open.push_back(next);
        }
    }
    return {};
}

}  // namespace velmora
