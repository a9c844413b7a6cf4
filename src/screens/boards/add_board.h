#pragma once

#include "board/ge_match3.h"

namespace velmora {

class Widgets;

/// Adds a board in the game's art, centred on the layer: filled, paused, and waiting for `go`.
Board& addBoard(Group& layer, Widgets& widgets, const MatchRec& options, BoardListener listener);

}  // namespace velmora
