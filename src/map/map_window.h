#pragma once

#include <map>

#include "map/map_geometry.h"
#include "platform/display/group.h"

namespace velmora {

class ItemSprite;

/// One place of the window. It keeps its position on the screen, and shows another cell after each step.
struct RingSlot : HexRingCell {
    int ring = 1;
    Point position;  ///< From the player's cell.
    Handle<Group> group;
    Handle<ItemSprite> terrainSprite;
    bool canSelect = true;
};

/// The rings of cells around the player.
class MapWindow {
public:
    explicit MapWindow(const HexRings& rings) : rings(rings) {}

    /// The player's cell; (0, 0) until the window has been placed.
    CellPos pos() const { return centre; }
    void centreOn(CellPos cell);

    /// The rings that are fully shown; one more is drawn around them. Takes effect with the next `setPos`.
    void setRenderLevel(int level) { renderLevel = std::clamp(level, 1, cst::MAP_RENDER_LEVEL); }
    int getRenderLevel() const { return renderLevel; }

    /// Null for a cell outside the window.
    RingSlot* getCellLayer(CellPos cell) const;
    bool isInRange(CellPos cell) const { return mapSenaryRef.contains(cell); }

    /// From the inside out.
    std::vector<RingSlot>& slots() { return mapCells; }
    /// The slots that are drawn: row by row from the top, so that nearer cells cover farther ones.
    const std::vector<RingSlot*>& drawingOrder() const { return mapSort; }

private:
    void sortSlots();

    const HexRings& rings;
    CellPos centre;
    int renderLevel = 1;
    std::vector<RingSlot> mapCells;  ///< Filled once, so pointers into it stay good.
    std::map<CellPos, RingSlot*> mapSenaryRef;
    std::vector<RingSlot*> mapSort;
};

}  // namespace velmora
