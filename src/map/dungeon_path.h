#pragma once

#include <vector>

#include "game/cell_pos.h"

namespace velmora {

class Random;

/// A winding way through at least three quarters of a grid of two or more rooms, each room touching the next.
/// Empty when chance finds none in good time.
std::vector<CellPos> buildDungeonPath(int width, int height, Random& random);

}  // namespace velmora
