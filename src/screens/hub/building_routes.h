#pragma once

#include "screens/screen_params.h"
#include "widgets/services.h"

namespace velmora {

/// What the player calls a building.
std::string buildingName(const Services& services, const std::string& buildId);

/// Opens the building's overlay, or says in a tip why it cannot be used now.
void enterDetail(const Services& services, const BuildingOverlayParams& building);

/// A tap on a building: the boat sails, the museum opens its halls, and any other shows its details.
void useBuilding(const Services& services, const BuildingOverlayParams& building);

/// Opens the arena, or says that it takes a living sporeling.
void enterArena(const Services& services);

}  // namespace velmora
