/*
 * Converts cells to text keys and back, accepting only the exact form that it writes itself.
 */
#include "game/cell_pos.h"

#include <fmt/format.h>

#include "game/record_fields.h"

namespace velmora {

std::string cellKey(CellPos cell) {
    return fmt::format("{}_{}", cell.x, cell.y);
}

std::optional<CellPos> parseCellKey(std::string_view key) {
    const RecordFields fields(key, "_");
    const CellPos cell{fields[0].toInt(), fields[1].toInt()};
    // Writing the cell again catches loose spellings: "05_7" is refused, since no cell is written
    // that way.
    if (cellKey(cell) != key) return std::nullopt;
    return cell;
}

}  // namespace velmora
