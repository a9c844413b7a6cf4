#pragma once

#include "ui/tui_object.h"

namespace velmora {

/// How a reward on show leaves the screen: into the bag, or left behind.
enum class RewardExit { Claimed, Abandoned };

/// Moves the layer that holds the reward one frame along its way out, until it has faded. A claimed reward
/// shrinks and slides towards its parent's position, where the layout puts the bag; an abandoned one swells
/// as it fades.
void stepRewardExit(TuiObject& layer, RewardExit exit);

}  // namespace velmora
