#pragma once

#include <fmt/format.h>

#include <cctype>
#include <ostream>

#include "board/grid.h"

namespace velmora {

/// A grid as text, a row a line. "a" to "h" are the categories "g1" to "g8", in capitals with a lock; "-",
/// "|" and "+" are the bombs; "#" is blocked and "_" cleared; "." is a tile like no other.
using Rows = std::vector<std::string>;

inline constexpr std::string_view BOMB_SIGNS = "-|+";

inline std::string categoryOfSign(char sign, CellPos cell = {}) {
    if (std::isalpha(sign)) return fmt::format("g{}", std::tolower(sign) - 'a' + 1);
    const std::size_t bomb = BOMB_SIGNS.find(sign);
    return bomb != std::string_view::npos ? fmt::format("b{}", bomb + 1)
                                          : fmt::format("odd{}_{}", cell.x, cell.y);
}

inline char signOf(const Tile& tile) {
    if (tile.isBlock) return '#';
    if (tile.isEliminated) return '_';
    const int number = tile.category.back() - '1';
    if (tile.category.starts_with('g')) return static_cast<char>((tile.lockCount > 0 ? 'A' : 'a') + number);
    return tile.category.starts_with('b') ? BOMB_SIGNS[number] : '.';
}

/// A record of that size and with those blocked cells, with bombs on.
inline MatchRec recordOf(const Rows& rows) {
    MatchRec record{.w = static_cast<int>(rows.front().size()),
                    .h = static_cast<int>(rows.size()),
                    .categories = {"g1", "g2", "g3", "g4", "g5"},
                    .b1 = "b1",
                    .b2 = "b2",
                    .b3 = "b3",
                    .extramatch = true,
                    .bg = "board_8.png",
                    .offx = 14,
                    .offy = 14,
                    .itemWidth = 42,
                    .itemHeight = 42,
                    .itemScale = 0.9};
    for (int y = 1; y <= record.h; ++y) {
        for (int x = 1; x <= record.w; ++x) {
            if (rows[y - 1][x - 1] == '#') record.block.insert({x, y});
        }
    }
    return record;
}

inline Grid gridOf(const Rows& rows) {
    const MatchRec record = recordOf(rows);
    Grid grid(record.w, record.h, record.block);
    for (const CellPos cell : grid.cells()) {
        const char sign = rows[cell.y - 1][cell.x - 1];
        grid.at(cell) = {categoryOfSign(sign, cell), sign == '#', sign == '_', std::isupper(sign) ? 1 : 0};
    }
    return grid;
}

inline Rows rowsOf(const Grid& grid) {
    Rows rows(grid.height());
    for (const CellPos cell : grid.cells()) {
        rows[cell.y - 1] += signOf(grid.at(cell));
    }
    return rows;
}

inline void PrintTo(const CellPos& cell, std::ostream* out) {
    *out << cell.x << '_' << cell.y;
}

}  // namespace velmora
