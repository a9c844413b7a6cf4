/*
 * Grows a path that never enters a room twice, by joining searched routes between randomly drawn
 * rooms until it covers enough of the grid. Rooms already on the path count as walls for the next
 * search. A failed route discards the whole path, while the count of searched rooms runs on across
 * restarts and finally ends the attempt.
 */
#include "map/dungeon_path.h"

#include "core/tinyutils_geometry.h"
#include "map/route_search.h"
#include "platform/random.h"

namespace velmora {

namespace {

// A grid of 3 by 3 gives 6.75, so its path needs at least 7 rooms.
constexpr double SHARE_OF_ROOMS = 0.75;
/// The rooms that all searches together may look at. On a large grid a path nearly always walls itself in.
constexpr int SEARCH_BUDGET = 200'000;

/// Strings routes between random rooms together, and starts again when it has walled itself in.
class PathBuilder {
public:
    PathBuilder(int width, int height, Random& random) : width(width), height(height), random(random) {}

    std::vector<CellPos> build() {
        path = {randomRoom()};
        while (static_cast<double>(path.size()) < SHARE_OF_ROOMS * width * height) {
            // Tested between searches, so a single search may still run past the budget.
            if (roomsSearched > SEARCH_BUDGET) return {};
            const auto route = routeTo(otherRoomThan(path.back()));
            if (route.empty()) {
                // A goal that already lies on the path gives an empty route too, so that also
                // starts the path afresh.
                path = {randomRoom()};
            } else {
                // The route runs from the goal back to the path's last room. Reversed and without
                // that room it continues the path: after A, a route of C, B, A appends B, C.
                path.insert(path.end(), route.rbegin() + 1, route.rend());
            }
        }
        return path;
    }

private:
    CellPos randomRoom() { return {random.between(1, width), random.between(1, height)}; }

    // Needs a second room to end. build() does not get here on a grid of 1 by 1, where the single
    // room already exceeds 0.75.
    CellPos otherRoomThan(CellPos room) {
        CellPos other = randomRoom();
        while (other == room) {
            other = randomRoom();
        }
        return other;
    }

    bool isFree(CellPos room) const {
        return room.x >= 1 && room.x <= width && room.y >= 1 && room.y <= height &&
               std::ranges::find(path, room) == path.end();
    }

    std::vector<CellPos> freeNeighbours(CellPos room) {
        ++roomsSearched;
        std::vector<CellPos> free;
        for (const CellPos step : {CellPos{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            const CellPos next{room.x + step.x, room.y + step.y};
            // Inserting at a random position shuffles the neighbours, so the search does not meet
            // the directions in a fixed order.
            if (isFree(next))
                free.insert(free.begin() + random.between(0, static_cast<int>(free.size())), next);
        }
        return free;
    }

    std::vector<CellPos> routeTo(CellPos goal) {
        if (!isFree(goal)) return {};
        return searchRoute(
            path.back(), goal,
            {.successors = [this](CellPos room) { return freeNeighbours(room); },
             .estimate = [](CellPos a, CellPos b) { return tinyutils::getDistance(a.x, a.y, b.x, b.y); }});
    }

    int width;
    int height;
    Random& random;
    std::vector<CellPos> path;
    int roomsSearched = 0;
};

}  // namespace

std::vector<CellPos> buildDungeonPath(int width, int height, Random& random) {
    return PathBuilder(width, height, random).build();
}

}  // namespace velmora
