/*
 * Turns a goal into a route and walks it as a chain of single moves. `walkTo` searches and starts
 * the first step; when a step is over, `goOn` takes the next one or turns to a goal set meanwhile.
 * Before that, `arrive` settles whether the walk ends with this step.
 */
#include "map/path_walker.h"

#include <utility>

#include "map/obj_map.h"
#include "map/route_search.h"

namespace velmora {

std::vector<CellPos> PathWalker::windowNeighbours(CellPos cell, bool ignoreBlockList) const {
    std::vector<CellPos> free;
    for (const HexRingCell& neighbour : neighbourhood(cell)) {
        const CellPos place = neighbour.pos();
        if (place != cell && map.window.isInRange(place) && !map.ground.isBlocked(place, ignoreBlockList)) {
            free.push_back(place);
        }
    }
    return free;
}

std::vector<CellPos> PathWalker::findPath(CellPos start, CellPos goal) const {
    return searchRoute(start, goal,
                       {.successors = [this](CellPos cell) { return windowNeighbours(cell, true); },
                        .estimate = distanceBetween});
}

std::vector<CellPos> PathWalker::findPathNear(CellPos goal) const {
    const CellPos start = map.window.pos();
    const auto free = windowNeighbours(goal, false);
    // Must come before the `min` below, which needs at least one cell.
    if (free.empty()) return {};
    return findPath(
        start, std::ranges::min(free, {}, [start](CellPos cell) { return distanceBetween(start, cell); }));
}

void PathWalker::walkTo(CellPos goal) {
    // A running step cannot be turned, so only the goal is kept, and a later call replaces it.
    // `arrive` then drops the old route and `goOn` starts the new one.
    if (map.movement.isMoving()) {
        nextStop = true;
        nextPathTo = goal;
        return;
    }
    ahead = findPath(map.window.pos(), goal);
    if (ahead.empty()) ahead = findPathNear(goal);
    // The route ends with the player's own cell: goal, b, start becomes goal, b. If the player
    // already stands on the goal, nothing is left and `takeStep` just finishes.
    if (!ahead.empty()) ahead.pop_back();
    if (!ahead.empty() && !walking) {
        walking = true;
        map.host.pathMove(PathMove::Began);
    }
    takeStep();
}

void PathWalker::takeStep() {
    if (ahead.empty()) {
        if (walking) endWalk();
        map.selection.hideSelected();
        return;
    }
    const CellPos next = ahead.back();
    ahead.pop_back();
    stepping = map.movement.move(directionBetween(map.window.pos(), next));
}

void PathWalker::stopMove() {
    nextStop = map.movement.isMoving();
    nextPathTo.reset();
}

void PathWalker::arrive() {
    if (nextStop) ahead.clear();
    // A waiting goal keeps the walk open, so the host is not told of an end between two routes.
    if (walking && ahead.empty() && !nextPathTo) endWalk();
}

void PathWalker::goOn() {
    if (map.movement.isMoving()) return;
    nextStop = false;
    const bool wasOwnStep = std::exchange(stepping, false);
    // Both fields are emptied before `walkTo` or `takeStep` can set them anew.
    const auto goal = std::exchange(nextPathTo, std::nullopt);
    // The step has moved the window, so the goal may now lie outside it. The walk then ends in
    // `takeStep`, as its route is already cleared.
    if (goal && map.window.isInRange(*goal)) {
        walkTo(*goal);
    } else if (wasOwnStep) {
        takeStep();
    }
}

void PathWalker::endWalk() {
    walking = false;
    ahead.clear();
    map.host.pathMove(PathMove::Ended);
}

}  // namespace velmora
