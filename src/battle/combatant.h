#pragma once

#include "battle/world_object.h"
#include "game/hero_tables.h"

namespace velmora {

enum class ActionState { Stand, Walk, AttackBegin, AttackEnd, Dead };

/// What the fighter and the monsters share: each walks until a foe is within reach, and strikes until one of
/// them falls. It stands on its origin.
class Combatant : public WorldObject {
public:
    /// What it can do and take.
    struct Abilities {
        Size size;
        double hp = 1;
        double speed = 0;  ///< Units a second.
        std::string bulletId;
        double damage = 0;
        double criticalRate = 0;  ///< Percent.
        double dodgeRate = 0;     ///< Percent.
        double defence = 0;       ///< Comes off every blow.
    };

    /// `dir` is 1 for one who faces right, and -1 for left.
    Combatant(Display& display, GameEngine& ge, int dir);

    const int dir;

    const Abilities& abilities() const { return able; }
    double hp() const { return std::max(0.0, able.hp - wounds); }
    ActionState state() const { return action; }
    bool isDead() const { return action == ActionState::Dead; }
    /// The x of the side that it faces with.
    double frontEdge() const { return x + dir * able.size.width / 2; }

    void walk() { switchState(ActionState::Walk); }
    /// Suffers a blow, unless it dodges. `buff` may be null.
    void takeHit(double damage, bool critical, const BuffDefinition* buff);
    void enterFrame() override;

protected:
    /// Null when none is left.
    virtual const Combatant* nearestFoe() const = 0;
    virtual bool isBlocked() const { return false; }
    /// Shows the state that it has just entered.
    virtual void onStateChanged() = 0;

    void heal(double amount) { wounds = std::max(0.0, wounds - amount); }

    Abilities able;

private:
    void switchState(ActionState next);
    void decide();
    void attack(const BulletDefinition& bullet);
    /// 1, or less while it is slowed.
    double pace() const;

    ActionState action = ActionState::Stand;
    double wounds = 0;
    // On the engine's clock.
    Millis strikeAt{};
    Millis readyAt{};
    Millis flushedUntil{};
    Millis slowedUntil{};
    double slowedPace = 1;
};

}  // namespace velmora
