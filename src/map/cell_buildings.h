#pragma once

#include "game/cell_pos.h"
#include "game/definitions.h"

namespace velmora {

class MapObject;

/// A material or a product times the record's yield multiplier, rounded down.
Amount scaledAmount(const ResourceAmount& goods, const MapItemRecord& record);

/// The buildings of the land that is shown. Every change is stored at once; to save one together with its
/// price, make both under one `mgr_game.batch()`.
class CellBuildings {
public:
    explicit CellBuildings(MapObject& map);

    const MapSettings& mapSettings() const { return records; }
    // Each is null when the cell has none. A record is good until its building is removed.
    const MapItemRecord* recordAt(CellPos cell) const;
    const BuildingDefinition* definitionAt(CellPos cell) const;
    /// A position outside the building's list means its nearest end, here as in the product choice.
    const ProductionDefinition* productionAt(CellPos cell) const;
    const ProductionDefinition* productionAt(CellPos cell, int product) const;

    /// Replaces whatever stands on the cell. Nothing happens for an unknown id.
    void newBuild(CellPos cell, const std::string& buildId, CellState state = MAPCELLSTATE_BUILDING);
    /// Puts the copy of a building from elsewhere on the cell, idle.
    void copyBuild(CellPos cell, MapItemRecord record);
    void removeBuild(CellPos cell);
    /// Starts building the next level and gives its id; the caller pays. At the top level it shows a tip.
    std::optional<std::string> upgradeBuild(CellPos cell);

    /// `product` is a position in the building's production list; none keeps the record's own.
    void changeCellState(CellPos cell, CellState state, std::optional<int> product = {});
    /// False unless the building is producing.
    bool changeCellEndTime(CellPos cell, Epoch delta);
    /// Pays for one run of a production. False, taking nothing, when the material is short.
    bool consumeMaterial(CellPos cell, int product = 1);

private:
    MapItemRecord* find(CellPos cell);
    void replace(CellPos cell, const std::string& buildId, CellState state);
    void enterState(CellPos cell, MapItemRecord& record, CellState state);
    void startTimer(MapItemRecord& record, Epoch duration) const;
    void startProduction(MapItemRecord& record, const ProductionDefinition& production);
    void store();

    MapObject& map;
    MapSettings records;
};

}  // namespace velmora
