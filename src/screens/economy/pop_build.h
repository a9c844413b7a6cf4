#pragma once

#include "screens/screen.h"

namespace velmora {

/// Lists what may still be built on this land, and hands the player's choice to the hub.
class BuildListOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void listBuildings(const Buildings::Definitions& buildings);
    void fillRow(TuiObject& row, const BuildingDefinition& building);
    void showMagicwood(const std::string& map);
    void order(const BuildingDefinition& building);
};

}  // namespace velmora
