#pragma once

#include "core/core.h"
#include "game/mgr_game.h"
#include "map/cell_buildings.h"
#include "map/cell_overlays.h"
#include "map/map_ground.h"
#include "map/map_host.h"
#include "map/map_movement.h"
#include "map/map_renderer.h"
#include "map/map_selection.h"
#include "map/path_walker.h"
#include "map/script_interpreter.h"
#include "widgets/widgets.h"

namespace velmora {

/// A cell as it is on the screen, for tools that look at the game.
struct DrawnCell {
    CellPos cell;
    Point faceCentre;
    std::string terrain;                    ///< Of its script.
    const MapItemRecord* mapRec = nullptr;  ///< Null on an empty cell.
};

/// A land of hex cells, drawn in a window around the player's cell, which lies at the group's origin.
///
/// A host makes it with `create`, calls `window.setRenderLevel` and `setPos`, and then `render` every 150 ms.
/// The map reads the land's building records itself and stores each change at once. Its `onTouch` gets every
/// touch except the end of a tap on a cell, so that is where a host pans it.
class MapObject : public Group {
public:
    /// Null when the map file cannot be read. The host must last until the map has been removed.
    static MapObject* create(Group& parent, Widgets& widgets, const std::string& mapName, MapHost& host);
    MapObject(Display& display, Widgets& widgets, std::string mapName, MapFile file, MapHost& host);

    Widgets& widgets;
    Core& core;
    GameManager& mgr_game;
    MapHost& host;
    const std::string mapName;

    MapGround ground;
    MapWindow window;
    MapRenderer renderer;
    CellOverlays overlays;
    CellBuildings buildings;
    ScriptInterpreter scripts;
    MapSelection selection;
    MapMovement movement;
    PathWalker walker;

    /// Taps on cells are ignored.
    bool isLock = false;
    /// False once the map has been cleared.
    bool isEnabled() const { return enabled; }

    /// The cell that the map file starts the player on.
    CellPos initPos() const;
    /// Places the player. False, and no change, for a cell outside the map.
    bool setPos(CellPos cell);
    /// One drawing pass, which also runs the script of every drawn cell.
    void render();
    void refresh();
    /// Runs the cells' onClear and removes the map. Removing it in any other way runs them too.
    void clear();

    Point screenPositionOf(CellPos cell) const { return localToContent(offsetBetween(window.pos(), cell)); }
    std::vector<DrawnCell> drawnCells();

protected:
    bool handleTouch(const TouchEvent& event) override;
    void onRemoved() override { shutDown(); }

private:
    void runPhaseOfDrawnCells(std::string_view phase);
    void greetNeighbourhood();
    bool refuseWhileDrawing();
    void shutDown();

    bool enabled = true;
    bool inited = false;
    bool drawing = false;
};

}  // namespace velmora
