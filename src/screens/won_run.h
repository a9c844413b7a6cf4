#pragma once

#include "screens/screen_params.h"

// A won board's run starts only when the player is back on the hub. Until then it is kept in the save.
namespace velmora {

class GameManager;

/// Keeps the order to start a run on the current land.
void keepWonRun(GameManager& mgr_game, const MapEntryParams& order);
/// Gives the kept order, once. It asks for nothing when none is kept, or its building no longer waits.
MapEntryParams takeWonRun(GameManager& mgr_game);

}  // namespace velmora
