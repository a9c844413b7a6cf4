#pragma once

#include <map>
#include <set>

#include "game/map_file.h"

namespace velmora {

/// The cells of a map file, with the layers and blocks that this visit has changed.
class MapGround {
public:
    /// In place of a map-cell id: the layer shows nothing.
    static constexpr int HIDDEN = -1;

    explicit MapGround(MapFile file) : mapData(std::move(file)) {}

    const MapFile mapData;

    bool isInner(CellPos cell) const { return mapData.cellAt(cell) != nullptr; }
    // These two give 0 outside the map.
    int getCellStyle(CellPos cell) const;
    int eventAt(CellPos cell) const;

    /// The map-cell id on a layer, counted from 1, of a cell inside the map.
    int layerAt(CellPos cell, int layer) const;
    /// Shows from the next drawing pass on.
    void changeMapCell(CellPos cell, int layer, int cellId) { layerOverrides[{cell, layer}] = cellId; }
    void clearMapCellChanging() { layerOverrides.clear(); }

    /// What lies outside the map is blocked too.
    bool isBlocked(CellPos cell, bool ignoreBlockList = false) const;
    void setBlock(CellPos cell, bool blocked);

private:
    std::map<std::pair<CellPos, int>, int> layerOverrides;
    std::set<CellPos> blockList;
};

}  // namespace velmora
