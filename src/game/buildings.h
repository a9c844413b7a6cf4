#pragma once

#include "game/properties.h"

namespace velmora {

class CloudSync;

/// The stored buildings of each land, and the rules that follow from them. A land is named by its map.
class Buildings {
public:
    using Definitions = std::vector<const BuildingDefinition*>;

    /// The central building of a land.
    struct Magicwood {
        std::string buildId;
        CellState state = MAPCELLSTATE_NAN;
    };

    Buildings(const Table<BuildingDefinition>& buildingData, Properties& properties, CloudSync& sync)
        : buildingData(buildingData), properties(properties), sync(sync) {}

    /// A stored id need not have a definition.
    MapSettings getMapSettings(std::string_view map) const;
    /// Saves the records and sends them to the cloud.
    void setMapSettings(std::string_view map, const MapSettings& records);

    bool isBuildingExists(std::string_view map, std::string_view buildId) const;
    /// The finished buildings of that id's kind, at its level or above.
    int getBuildingCount(std::string_view map, std::string_view buildId) const;
    /// Everything that can be built anywhere, in build order.
    Definitions getAvailableBuild() const;

    std::optional<Magicwood> getMagicwoodId(std::string_view map) const;
    /// At least 1.
    int getMagicwoodLevel(std::string_view map) const;
    /// The first level of each kind of which the land has fewer than its magic wood asks for, in build order.
    Definitions getBuildingTask(std::string_view map) const;
    void addBuildTask(std::string_view map, std::string_view buildId);
    /// The effects of the idle buildings of all lands.
    BuildEffects getBuildEffect() const;

private:
    std::string baseName(std::string_view map) const;
    std::map<std::string, Amount> requiredBuildings(std::string_view map) const;

    const Table<BuildingDefinition>& buildingData;
    Properties& properties;
    CloudSync& sync;
};

}  // namespace velmora
