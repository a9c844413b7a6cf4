/*
 * Places the player on a land and runs the passes that draw it. `setPos` moves the window, tells
 * the renderer and the host, and queues the scripts of the cells around; `render` then draws what
 * the window holds and runs scripts as it goes. Two flags guard these paths: `enabled` ends them
 * for good once the map is shut down, and `drawing` refuses a pass inside another.
 */
#include "map/obj_map.h"

#include "platform/reversed.h"

namespace velmora {

MapObject* MapObject::create(Group& parent, Widgets& widgets, const std::string& mapName, MapHost& host) {
    auto file = widgets.mgr_game.loadMap(mapName);
    if (!file) {
        parent.display.missing.report("map", mapName);
        return nullptr;
    }
    return &parent.add<MapObject>(widgets, mapName, std::move(*file), host);
}

// Members are built in the order of their declaration. The parts that take `*this` get a map whose
// later members do not exist yet, and `scripts` reads `core` at once, so `core` must stay declared
// before it.
MapObject::MapObject(Display& display, Widgets& widgets, std::string name, MapFile file, MapHost& host)
    : Group(display),
      widgets(widgets),
      core(widgets.core),
      mgr_game(widgets.mgr_game),
      host(host),
      mapName(std::move(name)),
      ground(std::move(file)),
      window(mgr_game.rings),
      renderer(*this),
      overlays(*this),
      buildings(*this),
      scripts(*this),
      selection(*this),
      movement(*this),
      walker(*this) {}

CellPos MapObject::initPos() const {
    return {ground.mapData.property("initX").toInt(1), ground.mapData.property("initY").toInt(1)};
}

bool MapObject::setPos(CellPos cell) {
    if (!enabled || !ground.isInner(cell)) return false;
    // The window moves first, because the renderer and the greeting below work from its new
    // position.
    window.centreOn(cell);
    renderer.windowMoved();
    host.footon(cell);
    // During a walk the host hears only of the footfall. The walker ends the walk just before the
    // last cell is placed, so that cell gets the full report.
    if (!walker.isPathMoving()) {
        host.location(cell);
        host.changeButton("button_search");
    }
    greetNeighbourhood();
    return true;
}

void MapObject::greetNeighbourhood() {
    const auto cells = neighbourhood(window.pos());
    for (const HexRingCell& cell : reversed(cells)) {
        // On a walk of four steps, onReach is queued for all four cells, but onClose only around
        // the last.
        if (cell.dir == HexDir::None) {
            scripts.runEventPhaseLater(cell.pos(), phase::ON_REACH);
        } else if (!walker.isPathMoving()) {
            scripts.runEventPhaseLater(cell.pos(), phase::ON_CLOSE);
        }
    }
}

void MapObject::render() {
    if (!enabled || refuseWhileDrawing()) return;
    // After a long absence many buildings change in one pass; they share a save.
    const auto batch = mgr_game.batch();
    drawing = true;
    host.beforeRender();
    if (!inited && !window.drawingOrder().empty()) {
        // Set before the scripts run, so onInit runs for one pass only. A pass with an empty
        // window leaves it for a later one.
        inited = true;
        runPhaseOfDrawnCells(phase::ON_INIT);
    }
    renderer.drawWindow();
    drawing = false;
    // A script may have cleared the map during the pass.
    if (enabled) host.afterRender();
}

void MapObject::refresh() {
    if (!enabled || refuseWhileDrawing()) return;
    // Placing the player on the same cell again also queues onReach and onClose again.
    setPos(window.pos());
    render();
    host.refreshed();
}

bool MapObject::refuseWhileDrawing() {
    if (drawing) scripts.faults.error("a drawing pass was asked for inside a drawing pass");
    return drawing;
}

void MapObject::runPhaseOfDrawnCells(std::string_view phase) {
    // Walks a copy, since a script may move the window and change the list during the loop.
    for (const RingSlot* slot : std::vector(window.drawingOrder())) {
        scripts.runEventPhase(slot->pos(), phase);
    }
}

void MapObject::clear() {
    shutDown();
    removeSelf();
}

void MapObject::shutDown() {
    if (!enabled) return;
    // Cleared before the scripts run, so an onClear block can neither move nor draw the map, and
    // the removal that follows in `clear` does not run the blocks twice.
    enabled = false;
    runPhaseOfDrawnCells(phase::ON_CLEAR);
}

std::vector<DrawnCell> MapObject::drawnCells() {
    std::vector<DrawnCell> cells;
    for (const RingSlot* slot : window.drawingOrder()) {
        if (!slot->group || !slot->group->isVisible) continue;
        cells.push_back({.cell = slot->pos(),
                         .faceCentre = localToContent(slot->position + MAPCELL_FACE_OFFSET),
                         .terrain = scripts.terrainAt(slot->pos()),
                         .mapRec = buildings.recordAt(slot->pos())});
    }
    return cells;
}

bool MapObject::handleTouch(const TouchEvent& event) {
    return selection.handleTouch(event) || Group::handleTouch(event);
}

}  // namespace velmora
