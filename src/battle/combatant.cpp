/*
 * Decides each frame whether a combatant walks, stands or strikes, and settles the blows that it
 * takes. The cycle is Walk or Stand, then AttackBegin until the bullet leaves, then AttackEnd
 * until `readyAt`. Changes of state go through switchState, which calls the subclass's
 * onStateChanged, and Dead is final. The times are compared with the engine's clock, so a pause
 * holds them up too.
 */
#include "battle/combatant.h"

#include "battle/gameengine.h"

namespace velmora {

namespace {

constexpr double FOOT_RADIUS = 12;
/// From the start of an attack to the moment when its bullet leaves.
constexpr Millis WIND_UP = 200ms;
constexpr double MUZZLE_HEIGHT = 30;
/// It stops well within its bullet's range, so that a foe who has not moved is always hit.
constexpr double REACH_SHARE = 0.7;
constexpr double LEAST_PACE = 0.1;

constexpr Millis FLUSH_TIME = 120ms;
constexpr Color FLUSHED{1, 0.7, 0.7, 1};
constexpr Color SLOWED{0.82, 1, 0.72, 1};

}  // namespace

Combatant::Combatant(Display& display, GameEngine& ge, int dir) : WorldObject(display, ge), dir(dir) {
    ge.physics.addDynamicBody(*this, FOOT_RADIUS);
}

void Combatant::takeHit(double damage, bool critical, const BuffDefinition* buff) {
    if (isDead()) return;
    const Point overhead{x, y - able.size.height};
    if (ge.mgr_game.testRate(able.dodgeRate)) {
        ge.throwLabel("ui_label_dodge", ge.mgr_lang.getString("text.dodge"), overhead, dir);
        return;
    }
    // A blow costs at least 1: damage 10 against defence 12 would give -2, and counts as 1.
    const double lost = std::max(1.0, std::round(damage - able.defence));
    wounds += lost;
    flushedUntil = ge.now() + FLUSH_TIME;
    // The fighter stands near the screen's left edge, so every number flies to the right.
    ge.throwLabel(dir > 0 ? "ui_label_hurt" : "ui_label_damage", numberToText(lost), overhead, 1,
                  critical ? 1 : 0);
    ge.mgr_audio.playSound("hit_2");
    if (buff && buff->style == "slow") {
        slowedUntil = ge.now() + buff->duration;
        // An amount of 40 gives a pace of 0.6. The floor matters because attack() divides by the
        // pace. A new slow replaces the old one, even a stronger one.
        slowedPace = std::max(LEAST_PACE, 1 - buff->amount / 100);
    }
    // This comes last, because a monster reports its death from onStateChanged and the listener
    // may then end the battle.
    if (hp() <= 0) switchState(ActionState::Dead);
}

void Combatant::enterFrame() {
    if (!isDead()) decide();
    const double speed = action == ActionState::Walk ? dir * able.speed * pace() : 0;
    // The vertical velocity is handed back unchanged, so that gravity still acts.
    ge.physics.setVelocity(*this, {speed, ge.physics.velocity(*this).y});
    const Color usual = pace() < 1 ? SLOWED : WHITE;
    tint = ge.now() < flushedUntil ? FLUSHED : usual;
}

void Combatant::switchState(ActionState next) {
    if (next == action || isDead()) return;
    action = next;
    onStateChanged();
}

void Combatant::decide() {
    if (action == ActionState::AttackBegin) {
        if (ge.now() >= strikeAt) switchState(ActionState::AttackEnd);
        return;
    }
    // AttackEnd lasts until here, and since switchState ignores a repeated state, passing through
    // it lets the next AttackBegin be announced.
    if (ge.now() < readyAt) return;

    const Combatant* foe = nearestFoe();
    const BulletDefinition* bullet = ge.findBullet(able.bulletId);
    const double reach = bullet ? bullet->range * REACH_SHARE : 0;
    // Multiplying by `dir` makes the distance positive ahead for either side. A range of 100 gives
    // a reach of 70.
    if (!foe || (foe->frontEdge() - frontEdge()) * dir > reach) {
        switchState(isBlocked() ? ActionState::Stand : ActionState::Walk);
    } else if (bullet && bullet->attack_speed > 0) {
        attack(*bullet);
    } else {
        switchState(ActionState::Stand);
    }
}

void Combatant::attack(const BulletDefinition& bullet) {
    strikeAt = ge.now() + WIND_UP;
    // An attack speed of 2 at a pace of 0.5 makes one attack a second.
    readyAt = ge.now() + 1s / (bullet.attack_speed * pace());
    switchState(ActionState::AttackBegin);
    ge.addBullet({.delay = WIND_UP,
                  .owner = *this,
                  .position = {frontEdge(), y - MUZZLE_HEIGHT},
                  .dir = dir,
                  .bulletId = able.bulletId,
                  .damage = able.damage,
                  .criticalRate = able.criticalRate});
}

double Combatant::pace() const {
    return ge.now() < slowedUntil ? slowedPace : 1;
}

}  // namespace velmora
