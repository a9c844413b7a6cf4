#pragma once

#include "battle/combatant.h"

namespace velmora {

/// An order for a bullet.
struct BulletSpec {
    Millis delay{};
    Handle<Combatant> owner;
    Point position;
    int dir = 1;  ///< 1 flies right, -1 left.
    std::string bulletId;
    double damage = 0;
    double criticalRate = 0;  ///< Percent.
};

/// A blow or a missile. A "melee" one hits every monster within its range; any other stops at its first foe.
class Bullet final : public WorldObject {
public:
    Bullet(Display& display, GameEngine& ge, int sid, BulletSpec spec);

    const int sid;
    const BulletSpec spec;

    void enterFrame() override;

private:
    bool hasReached(const Combatant& foe) const;
    void hitMonsters();
    void hit(Combatant& foe);

    const BulletDefinition* kind;
};

}  // namespace velmora
