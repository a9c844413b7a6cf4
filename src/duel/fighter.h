#pragma once

#include "game/sporeling.h"

namespace velmora {

/// One side of a duel, as the skills change it; nothing of it is saved.
struct Fighter {
    Stats stats;  ///< With the hit points, which start at `maxhp`.
    double maxhp = 0;
    IdList mushrooms;
    bool isPlayer = false;

    double hp() const { return stats[Stat::Hp]; }
    bool isDown() const { return hp() <= 0; }
};

/// A fighter at the full health of its record.
Fighter fighterOf(const SporelingRec& record, bool isPlayer);

}  // namespace velmora
