#pragma once

#include "battle/combatant.h"
#include "widgets/spr_monster.h"
#include "widgets/ui_progressbar.h"

namespace velmora {

/// A monster of the engine's distribution, with a bar that shows once it is wounded.
class BattleMonster final : public Combatant {
public:
    BattleMonster(Display& display, GameEngine& ge, const std::string& monsterId);

    const std::string monsterId;
    bool isBoss = false;
    /// The fighter's present blow has hit it.
    bool alreadyCollision = false;

    void setInitPos(Point point) { moveTo(point); }
    void enterFrame() override;

private:
    const Combatant* nearestFoe() const override;
    /// By the fallen fighter, or by a monster in front of it.
    bool isBlocked() const override;
    void onStateChanged() override;

    MonsterSprite& figure;
    TuiObject& health;
    ProgressBar healthBar;
};

}  // namespace velmora
