#pragma once

#include <array>
#include <vector>

#include "game/cell_pos.h"

namespace velmora {

/// The ways from a hex cell to its neighbours. Even rows lie half a cell to the right of odd ones.
enum class HexDir { None, Left, Right, LeftTop, LeftBottom, RightTop, RightBottom };

inline constexpr std::string_view MAP_DIR_LEFT = "left";
inline constexpr std::string_view MAP_DIR_RIGHT = "right";
inline constexpr std::string_view MAP_DIR_LEFTTOP = "lefttop";
inline constexpr std::string_view MAP_DIR_LEFTBOTTOM = "leftbottom";
inline constexpr std::string_view MAP_DIR_RIGHTTOP = "righttop";
inline constexpr std::string_view MAP_DIR_RIGHTBOTTOM = "rightbottom";

/// A cell of the rings around a centre.
struct HexRingCell {
    /// The sector of a cell on one of the six straight lines from the centre.
    static constexpr int SPOKE = -1;

    int x = 0;
    int y = 0;
    HexDir dir = HexDir::None;  ///< Only the centre's neighbours and the spokes have one.
    /// None on the first ring. Between the spokes: 1 upper left, 2 lower left, 3 upper right, 4 lower right,
    /// 5 above, 6 below.
    std::optional<int> sector;

    CellPos pos() const { return {x, y}; }

    bool operator==(const HexRingCell&) const = default;
};

/// Rings from the inside out. The first holds the centre and then its six neighbours.
using HexRingTemplate = std::vector<std::vector<HexRingCell>>;

/// The cell itself, then its neighbours in the order of `HexDir`.
std::array<HexRingCell, 7> neighbourhood(CellPos centre);
/// One of the `MAP_DIR_` names; empty for a cell without a direction.
std::string_view getPosDir(const HexRingCell& cell);

/// The cells that a map draws around the player, worked out once for an even row and once for an odd one.
class HexRings {
public:
    HexRings();

    /// The rings around a cell of the map.
    HexRingTemplate newSenaryMap(int x, int y) const;

    const HexRingTemplate senary_map_even;
    const HexRingTemplate senary_map_singular;
};

}  // namespace velmora
