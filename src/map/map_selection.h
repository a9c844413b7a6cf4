#pragma once

#include "map/map_window.h"

namespace velmora {

class MapObject;

/// The selected cell, the taps that select it, and the mode in which a place for a building is chosen.
class MapSelection {
public:
    explicit MapSelection(MapObject& map);

    std::optional<CellPos> selectedPos() const { return selected; }
    /// False, with a tip, for a built cell in placement mode.
    bool setSelected(CellPos cell);
    /// Tells the host once more, if this is the selected cell.
    void reselect(CellPos cell);
    void hideSelected();

    /// From the next drawing pass on, only cells of that terrain can be selected; the others are dimmed.
    void enterSelectMode(std::string terrain) { selectMode_terrain = std::move(terrain); }
    void exitSelectMode() { selectMode_terrain.reset(); }
    bool selectMode() const { return selectMode_terrain.has_value(); }
    bool allows(std::string_view terrain) const { return !selectMode() || *selectMode_terrain == terrain; }

    /// True for the end of a tap on a cell's face or on its bubble.
    bool handleTouch(const TouchEvent& event);
    void placeMarker();

private:
    const RingSlot* slotAt(Point point) const;

    MapObject& map;
    DisplayObject& selectedSprite;
    std::optional<CellPos> selected;
    std::optional<std::string> selectMode_terrain;
};

}  // namespace velmora
