#pragma once

#include "game/mgr_game.h"

namespace velmora {

/// For a screen's sample: tops a property or an item up to this amount, as far as the bag has room.
inline void topUp(GameManager& mgr_game, const std::string& id, Amount amount) {
    const Amount lacking = amount - mgr_game.bag.getItemAmount(id);
    if (lacking <= 0) return;
    if (mgr_game.properties.isDeclared(id)) {
        mgr_game.add(id, lacking);
    } else {
        mgr_game.bag.addItemToBag(Bag::ANY_SLOT, id, lacking);
    }
}

}  // namespace velmora
