/*
 * Finds the moves open to the player by looking for two equal tiles that lack a third. Each pair
 * names the cells that would complete it, and each such cell is checked for a matching tile that
 * can move in from the side. Bombs are added afterwards, since they need no partner. Locks do not
 * stop the search; they are only noted on the hint.
 */
#include "board/hints.h"

#include <algorithm>
#include <array>
#include <span>

#include "board/bombs.h"

namespace velmora {

namespace {

using enum Direction;

/// How two equal tiles can lie.
struct Pattern {
    HintStyle style;
    Direction along;
    int distance;
};

// Looking only down and to the right finds each pair once, from its upper or left tile.
constexpr std::array PATTERNS{Pattern{HintStyle::V, Down, 1}, Pattern{HintStyle::H, Right, 1},
                              Pattern{HintStyle::SV, Down, 2}, Pattern{HintStyle::SH, Right, 2}};

/// Two equal tiles that a third would make a line.
struct Pair {
    HintStyle style;
    CellPos first;
    CellPos second;
};

/// A cell that would complete a pair, and the directions in which a tile can move into it.
struct Opening {
    // A direction is the way the tile travels, so the tile itself lies on the opposite side of the
    // target.
    CellPos target;
    std::vector<Direction> moves;
};

std::vector<Pair> findPairs(const Grid& grid) {
    std::vector<Pair> pairs;
    for (const CellPos first : grid.cells()) {
        if (grid.isBlock(first)) continue;
        for (const auto& [style, along, distance] : PATTERNS) {
            const CellPos second = toward(first, along, distance);
            const Tile* other = grid.getItem(second);
            if (other && other->category == grid.at(first).category) pairs.push_back({style, first, second});
        }
    }
    return pairs;
}

std::vector<Opening> openingsOf(const Pair& pair) {
    switch (pair.style) {
        case HintStyle::H:
            // For a pair at (3, 5) and (4, 5) the left opening is (2, 5), entered from (2, 4), (1,
            // 5) or (2, 6). Moving left into it is not listed, because that tile would come out of
            // the pair itself.
            return {{toward(pair.first, Left), {Down, Right, Up}},
                    {toward(pair.second, Right), {Down, Left, Up}}};
        case HintStyle::V:
            return {{toward(pair.first, Up), {Right, Down, Left}},
                    {toward(pair.second, Down), {Right, Up, Left}}};
        case HintStyle::SH:
            return {{toward(pair.first, Right), {Down, Up}}};
        case HintStyle::SV:
            return {{toward(pair.first, Down), {Right, Left}}};
        case HintStyle::Bomb:
            break;
    }
    return {};
}

void addHints(const Grid& grid, const Pair& pair, std::vector<Hint>& hints) {
    const std::string& category = grid.at(pair.first).category;
    for (const auto& [target, moves] : openingsOf(pair)) {
        if (!grid.getItem(target)) continue;
        for (const Direction move : moves) {
            // One step backwards from the target: a tile that moves down into (2, 5) comes from
            // (2, 4).
            const CellPos from = toward(target, move, -1);
            const Tile* tile = grid.getItem(from);
            if (!tile || tile->category != category) continue;
            hints.push_back({from, move, pair.style, category, grid.isLocked(from) || grid.isLocked(target)});
        }
    }
}

}  // namespace

std::vector<Hint> getHint(const Grid& grid, const MatchRec& options) {
    std::vector<Hint> hints;
    for (const Pair& pair : findPairs(grid)) {
        addHints(grid, pair, hints);
    }
    for (const CellPos cell : grid.cells()) {
        const Tile* tile = grid.getItem(cell);
        if (tile && isBomb(options, tile->category)) {
            hints.push_back({cell, std::nullopt, HintStyle::Bomb, tile->category, grid.isLocked(cell)});
        }
    }
    return hints;
}

std::vector<Hint> preferGoals(std::vector<Hint> hints, const MatchRec& options) {
    const auto goals =
        std::span(options.categories).first(std::min<std::size_t>(2, options.categories.size()));
    const auto isIdle = [goals](const Hint& hint) { return std::ranges::count(goals, hint.category) == 0; };
    // Hints outside the goals are dropped only if at least one goal hint remains, so a list that
    // had hints never becomes empty. A record without categories keeps them all, and bombs are
    // filtered by category like the rest.
    if (!std::ranges::all_of(hints, isIdle)) std::erase_if(hints, isIdle);
    return hints;
}

}  // namespace velmora
