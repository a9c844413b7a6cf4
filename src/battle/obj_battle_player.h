#pragma once

#include "battle/combatant.h"
#include "widgets/spr_player.h"

namespace velmora {

/// The fighter: the player's sporeling with the hero's statistics and best weapon.
class BattlePlayer final : public Combatant {
public:
    BattlePlayer(Display& display, GameEngine& ge);

    /// Follows the engine's `properties`. Its wounds stay.
    void takeProperties();
    void enterFrame() override;

private:
    const Combatant* nearestFoe() const override;
    void onStateChanged() override;
    std::string bulletOf(const std::string& weaponSlot) const;

    SporelingSprite& figure;
    double reported = 0;
};

}  // namespace velmora
