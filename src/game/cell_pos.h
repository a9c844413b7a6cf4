#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// A cell of a map or a board: its column and its row, both from 1.
struct CellPos {
    int x = 0;
    int y = 0;

    auto operator<=>(const CellPos&) const = default;  // NOLINT(modernize-use-nullptr): see Value
};

/// "5_7" for column 5, row 7.
std::string cellKey(CellPos cell);
std::optional<CellPos> parseCellKey(std::string_view key);

}  // namespace velmora
