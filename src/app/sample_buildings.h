#pragma once

#include "screens/screen_params.h"
#include "widgets/services.h"

namespace velmora {

/// For a screen's sample: takes the player home and puts the building there, in place of one of its kind or
/// else on a free plot.
BuildingOverlayParams sampleBuilding(const Services& services, const std::string& buildId,
                                     CellState state = MAPCELLSTATE_IDLE);

/// For a screen's sample: tops a property or an item up to this amount, as far as the bag has room.
void sampleStock(const Services& services, const std::string& id, Amount amount);

}  // namespace velmora
