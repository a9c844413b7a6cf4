#pragma once

#include <optional>
#include <string>

#include "game/cell_pos.h"
#include "game/map_item.h"

namespace velmora {

/// What overlays and panels may ask of the hub scene. They get one only while it is the current scene.
class Hub {
public:
    virtual ~Hub() = default;

    /// Refreshes the counters.
    virtual void updateHud() = 0;
    /// Lets the player choose a place for the building, and takes its price once they have.
    virtual void startABuild(const std::string& buildId) = 0;
    /// Starts the cell's next level and takes its coins and gems.
    virtual void upgradeBuild(CellPos cell) = 0;
    virtual void changeCellState(CellPos cell, CellState state, std::optional<int> productionIdx) = 0;
    /// Takes the material of one of the cell's productions; false, taking nothing, when there is too little.
    virtual bool consumeMaterial(CellPos cell, int productionIdx) = 0;
};

}  // namespace velmora
