/*
 * Recentres the window by giving the same slots new cells, then rebuilds the lookup by cell and
 * the drawing order, which point into the slots.
 */
#include "map/map_window.h"

namespace velmora {

void MapWindow::centreOn(CellPos cell) {
    centre = cell;
    std::size_t index = 0;
    int ringNumber = 0;
    for (const auto& ring : rings.newSenaryMap(cell.x, cell.y)) {
        ++ringNumber;
        for (const HexRingCell& shown : ring) {
            if (index == mapCells.size()) mapCells.emplace_back();
            RingSlot& slot = mapCells[index++];
            // Assigns only the cell part, so the slot keeps its group and sprite.
            static_cast<HexRingCell&>(slot) = shown;
            slot.ring = ringNumber;
            slot.position = offsetBetween(cell, shown.pos());
        }
    }
    sortSlots();
}

void MapWindow::sortSlots() {
    mapSenaryRef.clear();
    mapSort.clear();
    for (RingSlot& slot : mapCells) {
        mapSenaryRef[slot.pos()] = &slot;
        // At render level 2 this keeps up to 3 rows above and below the player's.
        if (std::abs(slot.y - centre.y) <= renderLevel + 1) mapSort.push_back(&slot);
    }
    std::ranges::stable_sort(mapSort, {}, &RingSlot::y);
}

RingSlot* MapWindow::getCellLayer(CellPos cell) const {
    const auto found = mapSenaryRef.find(cell);
    return found == mapSenaryRef.end() ? nullptr : found->second;
}

}  // namespace velmora
