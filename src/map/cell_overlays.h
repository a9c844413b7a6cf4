#pragma once

#include "game/cell_pos.h"
#include "game/definitions.h"
#include "widgets/ui_progressbar.h"

namespace velmora {

class ASprite;
class MapObject;

/// An NPC as it stands on a cell.
struct CellNpc {
    Handle<ASprite> sprite;
    /// A talk that the NPC began by itself is still pending.
    bool isTrggiered = false;
};

/// What floats over the cells: the bar or bubble of a building's state, and the NPCs.
class CellOverlays {
public:
    explicit CellOverlays(MapObject& map) : map(map) {}

    /// Brings the layers and the overlay of a cell in line with its building.
    void updateCell(CellPos cell);
    /// The cell whose bubble covers a point of the screen. Progress bars do not count.
    std::optional<CellPos> bubbleAt(Point point) const;

    CellNpc& npcAt(CellPos cell) { return npcs[cell]; }
    void showNpc(CellPos cell, const NpcStep::Layer& look);

private:
    /// What a bubble says that its building will give.
    struct ShownProduct {
        std::string style;
        Amount amount = 0;
        bool operator==(const ShownProduct&) const = default;
    };
    struct StateLayer {
        std::string lastStateLayer;
        Handle<TuiObject> layerState;
        std::optional<ProgressBar> bar;
        std::optional<ShownProduct> shownProduct;
    };

    void showLook(CellPos cell, const StateMapCell& look);
    void showProgress(StateLayer& layer, const MapItemRecord& record) const;
    void showAmount(StateLayer& layer, CellPos cell, const MapItemRecord& record) const;

    MapObject& map;
    std::map<CellPos, StateLayer> stateLayers;
    std::map<CellPos, CellNpc> npcs;
};

}  // namespace velmora
