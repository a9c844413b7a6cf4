/*
 * Decides which bomb a cleared group earns and which cells a bomb sweeps. Both answers come from
 * the match record and are empty while its extramatch is off; nothing here changes the grid.
 */
#include "board/bombs.h"

namespace velmora {

namespace {

constexpr int CROSS_BOMB_GROUP = 5;

}  // namespace

bool isBomb(const MatchRec& options, std::string_view category) {
    return category == options.b1 || category == options.b2 || category == options.b3;
}

std::optional<std::string> bombFor(const MatchRec& options, const TileGroup& group,
                                   std::optional<Axis> lastSwitchDir) {
    const auto size = std::ssize(group.cells);
    if (!options.extramatch || size <= LINE_LENGTH) return std::nullopt;
    // Five or more cells give b3 whatever the direction. Four give b1 after a horizontal swap, and
    // b2 after a vertical one or when there was none.
    if (size >= CROSS_BOMB_GROUP) return options.b3;
    return lastSwitchDir == Axis::Horizontal ? options.b1 : options.b2;
}

std::vector<BlastCell> blastOf(const MatchRec& options, const Grid& grid, CellPos bomb) {
    std::vector<BlastCell> blast;
    if (!options.extramatch) return blast;

    const auto sweep = [&](Direction direction) {
        // The bomb's own cell is left out. In a row of five, a b1 at column 3 gives columns 4, 5,
        // 2, 1 at distances 1, 2, 1, 2.
        for (int distance = 1; grid.contains(toward(bomb, direction, distance)); ++distance) {
            blast.push_back({toward(bomb, direction, distance), distance});
        }
    };
    const std::string& category = grid.at(bomb).category;
    if (category == options.b1 || category == options.b3) {
        sweep(Direction::Right);
        sweep(Direction::Left);
    }
    if (category == options.b2 || category == options.b3) {
        sweep(Direction::Down);
        sweep(Direction::Up);
    }
    return blast;
}

}  // namespace velmora
