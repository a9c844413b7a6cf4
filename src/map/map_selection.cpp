/*
 * Turns a finished tap into a selected cell. The touch handler finds the slot under the point,
 * setSelected records the cell, moves the marker and tells the host, and then the cell's script
 * runs. The selection is kept by cell and not by slot, so it outlasts steps; the marker is placed
 * anew at the end of a drawing pass.
 */
#include "map/map_selection.h"

#include "map/obj_map.h"
#include "platform/reversed.h"

namespace velmora {

namespace {

/// A touch that travels this far on either axis is a drag.
constexpr double DRAG_DISTANCE = 5;
constexpr Point HALF_PICTURE{MAPCELL_PIC_WIDTH * MAPCELL_SCALE / 2, MAPCELL_PIC_HEIGHT* MAPCELL_SCALE / 2};

bool endsTap(const TouchEvent& event) {
    const Point travel = event.travel();
    return event.phase == TouchPhase::Ended && std::abs(travel.x) < DRAG_DISTANCE &&
           std::abs(travel.y) < DRAG_DISTANCE;
}

}  // namespace

MapSelection::MapSelection(MapObject& map)
    : map(map),
      selectedSprite(
          map.widgets.sprites.newItemSprite(map.renderer.depthGroup(Depth::Behind), "map_selected")) {
    selectedSprite.setScale(MAPCELL_SCALE);
    selectedSprite.isVisible = false;
}

bool MapSelection::setSelected(CellPos cell) {
    const MapItemRecord* record = map.buildings.recordAt(cell);
    // A refused cell leaves the earlier selection and its marker as they were.
    if (selectMode() && record) {
        map.widgets.effects.showtip("tip.not_a_blank_place");
        return false;
    }
    selected = cell;
    placeMarker();
    map.host.onSelected(cell, record);
    return true;
}

void MapSelection::reselect(CellPos cell) {
    if (selected == cell) setSelected(cell);
}

void MapSelection::hideSelected() {
    selected.reset();
    placeMarker();
}

void MapSelection::placeMarker() {
    // A selected cell outside the window stays selected, and only its marker is hidden.
    const RingSlot* slot = selected ? map.window.getCellLayer(*selected) : nullptr;
    selectedSprite.isVisible = slot != nullptr;
    if (slot) selectedSprite.moveTo(slot->position);
}

bool MapSelection::handleTouch(const TouchEvent& event) {
    if (map.isLock || !map.isEnabled() || !endsTap(event)) return false;
    const RingSlot* slot = slotAt(event.point());
    if (!slot) return false;

    map.widgets.effects.addClickEffect(event.point());
    // Copied, as the slot shows another cell once the window has moved, which the calls below may
    // lead to.
    const CellPos cell = slot->pos();
    if (slot->canSelect && setSelected(cell)) map.scripts.runEventPhase(cell, phase::ON_SELECTED);
    // The tap counts as used even when the cell could not be selected.
    return true;
}

const RingSlot* MapSelection::slotAt(Point point) const {
    // A bubble floats over other cells, but whoever taps it means its building.
    if (const auto cell = selectMode() ? std::nullopt : map.overlays.bubbleAt(point)) {
        return map.window.getCellLayer(*cell);
    }
    const Point local = map.contentToLocal(point);
    for (const RingSlot* slot : reversed(map.window.drawingOrder())) {
        if (!slot->group || !slot->group->isVisible) continue;
        // Measures from the picture's corner instead of its middle: a tap on the slot's position
        // gives (24, 30) unscaled, which is on the face.
        const Point inPicture = local - slot->position + HALF_PICTURE;
        if (isInsideHex({std::floor(inPicture.x), std::floor(inPicture.y)})) return slot;
    }
    return nullptr;
}

}  // namespace velmora
