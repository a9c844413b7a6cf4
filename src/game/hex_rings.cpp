/*
 * Works out the cells around a centre on a hex grid, ring by ring. Rows are staggered, so the
 * offsets depend on whether the centre's row is odd; both templates are built once, relative to a
 * centre at 0, 0, and `newSenaryMap` returns a moved copy of the one that fits. Each ring grows
 * from the neighbours of the ring inside it, with a set of known cells keeping out repeats.
 */
#include "game/hex_rings.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/cst.h"

namespace velmora {

namespace {

using enum HexDir;
using Ring = std::vector<HexRingCell>;

/// A centre is held within this, so that its rings still fit an `int`.
constexpr int FARTHEST_CENTRE = 1'000'000'000;

// The test is against 0 and not 1, because an odd negative row leaves -1.
bool isOdd(int row) {
    return row % 2 != 0;
}

/// A wedge cell's sector follows from the two neighbours that lie further out.
int sectorOf(const HexRingCell& cell, const std::set<CellPos>& inside) {
    // The keys list directions in the order in which `neighbourhood` yields them, since the
    // vectors are compared element by element. Any other combination gives sector 0.
    static const std::map<std::vector<HexDir>, int> SECTORS{
        {{Left, LeftTop}, 1},      {{Left, LeftBottom}, 2},  {{Right, RightTop}, 3},
        {{Right, RightBottom}, 4}, {{LeftTop, RightTop}, 5}, {{LeftBottom, RightBottom}, 6}};
    std::vector<HexDir> outward;
    for (const HexRingCell& neighbour : neighbourhood(cell.pos())) {
        if (!inside.contains(neighbour.pos())) outward.push_back(neighbour.dir);
    }
    const auto found = SECTORS.find(outward);
    return found == SECTORS.end() ? 0 : found->second;
}

/// The ring around `inner`. Its cells join `known`.
Ring nextRing(const Ring& inner, std::set<CellPos>& known) {
    Ring ring;
    for (const HexRingCell& from : inner) {
        for (const HexRingCell& to : neighbourhood(from.pos())) {
            if (!known.insert(to.pos()).second) continue;
            // A cell keeps a direction only when it continues straight on from a cell of the same
            // direction. Such a cell touches just one cell of the inner ring, so no other can
            // claim it first.
            ring.push_back({to.x, to.y, to.dir == from.dir ? to.dir : None});
        }
    }
    // A second pass, because `sectorOf` needs the whole ring in `known` to tell the outer
    // neighbours from those beside the cell.
    for (HexRingCell& cell : ring) {
        cell.sector = cell.dir == None ? sectorOf(cell, known) : HexRingCell::SPOKE;
    }
    return ring;
}

HexRingTemplate shifted(HexRingTemplate rings, int x, int y) {
    for (Ring& ring : rings) {
        for (HexRingCell& cell : ring) {
            cell.x += x;
            cell.y += y;
        }
    }
    return rings;
}

/// The offsets around a centre in that row.
HexRingTemplate buildTemplate(int row) {
    // Built in the real row, so that each step sees the right parity, and then moved back: for row
    // 1, a cell in row 2 ends with y offset 1.
    const auto first = neighbourhood({0, row});
    HexRingTemplate rings{Ring(first.begin(), first.end())};
    std::set<CellPos> known;
    for (const HexRingCell& cell : first) {
        known.insert(cell.pos());
    }
    for (int level = 1; level <= cst::MAP_RENDER_LEVEL; ++level) {
        rings.push_back(nextRing(rings.back(), known));
    }
    return shifted(std::move(rings), 0, -row);
}

}  // namespace

// The diagonal neighbours of an odd row start one column further left. For (5, 3) the upper two
// are (4, 2) and (5, 2); for (5, 4) they are (5, 3) and (6, 3).
std::array<HexRingCell, 7> neighbourhood(CellPos centre) {
    const auto [x, y] = centre;
    const int left = isOdd(y) ? x - 1 : x;
    return {{{x, y, None},
             {x - 1, y, Left},
             {x + 1, y, Right},
             {left, y - 1, LeftTop},
             {left, y + 1, LeftBottom},
             {left + 1, y - 1, RightTop},
             {left + 1, y + 1, RightBottom}}};
}

std::string_view getPosDir(const HexRingCell& cell) {
    // Indexed by the value of `HexDir`, so the two orders must agree.
    constexpr std::array NAMES{std::string_view(), MAP_DIR_LEFT,     MAP_DIR_RIGHT,      MAP_DIR_LEFTTOP,
                               MAP_DIR_LEFTBOTTOM, MAP_DIR_RIGHTTOP, MAP_DIR_RIGHTBOTTOM};
    return NAMES[static_cast<std::size_t>(cell.dir)];
}

HexRings::HexRings() : senary_map_even(buildTemplate(0)), senary_map_singular(buildTemplate(1)) {}

HexRingTemplate HexRings::newSenaryMap(int x, int y) const {
    x = std::clamp(x, -FARTHEST_CENTRE, FARTHEST_CENTRE);
    y = std::clamp(y, -FARTHEST_CENTRE, FARTHEST_CENTRE);
    return shifted(isOdd(y) ? senary_map_singular : senary_map_even, x, y);
}

}  // namespace velmora
