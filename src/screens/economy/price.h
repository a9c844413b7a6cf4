#pragma once

#include "widgets/services.h"

namespace velmora {

/// Whether the player has the coins and the gems; a tip names the first that is short. It takes nothing.
bool checkPrice(const Services& services, const BuildCost& cost);

}  // namespace velmora
