/*
 * Answers what a cell holds by laying this visit's changes over the unchanging map file.
 */
#include "map/map_ground.h"

namespace velmora {

int MapGround::getCellStyle(CellPos cell) const {
    const MapDataCell* data = mapData.cellAt(cell);
    return data ? data->style : 0;
}

int MapGround::eventAt(CellPos cell) const {
    const MapDataCell* data = mapData.cellAt(cell);
    return data ? data->event : 0;
}

int MapGround::layerAt(CellPos cell, int layer) const {
    const auto changed = layerOverrides.find({cell, layer});
    // Without an override the cell must lie inside the map; layer 1 reads index 0.
    return changed != layerOverrides.end() ? changed->second : mapData.cellAt(cell)->layers[layer - 1];
}

bool MapGround::isBlocked(CellPos cell, bool ignoreBlockList) const {
    const MapDataCell* data = mapData.cellAt(cell);
    return !data || data->block == 1 || (!ignoreBlockList && blockList.contains(cell));
}

void MapGround::setBlock(CellPos cell, bool blocked) {
    if (blocked) {
        blockList.insert(cell);
    } else {
        // Lifts only a block from this visit's list; a cell whose map data has block 1 stays
        // blocked.
        blockList.erase(cell);
    }
}

}  // namespace velmora
