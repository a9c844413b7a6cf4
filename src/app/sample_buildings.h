#pragma once

#include "screens/screen_params.h"
#include "widgets/services.h"

namespace velmora {

/// The home land's magic wood, its dock, and a plot beside the wood that a new game leaves free.
inline constexpr CellPos HOME_BASE{5, 5};
inline constexpr CellPos HOME_DOCK{5, 8};
inline constexpr CellPos HOME_PLOT{6, 5};
/// Where the NPCs of the home land stand, and the forest's dock.
inline constexpr CellPos HOME_GUIDE{6, 6};
inline constexpr CellPos HOME_ARENA{6, 2};
inline constexpr CellPos HOME_APPRAISER{3, 2};
inline constexpr CellPos HOME_GOBLIN{3, 8};
inline constexpr CellPos FOREST_DOCK{3, 8};

/// Brings the player home and stores a building there, in place of whatever stands on the cell. A timed state
/// has its whole time before it. A hub that is open already does not see it.
/// Gives what the building's overlays are opened with.
BuildingOverlayParams putBuilding(const Services& services, CellPos cell, const std::string& buildId,
                                  CellState state = MAPCELLSTATE_IDLE);

/// Moves every NPC past the steps at which they would speak up by themselves.
void hushNpcs(const Services& services);

}  // namespace velmora
