#pragma once

#include "screens/hub/hub_counters.h"

namespace velmora {

class MapObject;

/// Puts new buildings and new levels on the land, and takes their price.
class BuildingPlacement {
public:
    BuildingPlacement(Controls& screen, MapObject& map, HubCounters& counters);

    /// Lets the player choose a place. Nothing is paid until they confirm it.
    void startABuild(const std::string& buildId);
    /// Previews the building on a free cell, if one is being placed.
    void choose(CellPos cell);
    void upgradeBuild(CellPos cell);

private:
    void selectMode(const std::string& terrain);
    void normalMode();
    void confirm();
    void enableButtons(bool enable);

    Controls& screen;
    MapObject& map;
    HubCounters& counters;
    const BuildingDefinition* nextBuild = nullptr;  ///< Null in the normal mode.
    std::optional<CellPos> nextBuildCell;
    Handle<DisplayObject> tmpBuild;
};

}  // namespace velmora
