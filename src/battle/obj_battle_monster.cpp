/*
 * Gives a monster its strength, its picture and its place in the queue, while Combatant decides
 * when it walks and strikes. It faces left and has the fighter as its only foe. Each change of
 * state picks an animation, and death also reports the kill to the engine, which keeps the monster
 * until `isEnd` is set.
 */
#include "battle/obj_battle_monster.h"

#include "battle/gameengine.h"

namespace velmora {

namespace {

constexpr double GROWTH_PER_LEVEL = 0.25;
/// On a wide screen it comes into being in plain sight.
constexpr double FADE_IN_PER_FRAME = 0.05;
constexpr double HEALTH_BAR_RISE = 12;
/// The room that it leaves to the one in front; it starts again at twice that, so that it does not dither.
constexpr double QUEUE_GAP = 8;

}  // namespace

BattleMonster::BattleMonster(Display& display, GameEngine& ge, const std::string& monsterId)
    : Combatant(display, ge, -1),
      monsterId(monsterId),
      figure(add<MonsterSprite>(ge.widgets, monsterId)),
      health(ge.mgr_tui.load(*this, "ui_monster_health.tui")),
      healthBar(health) {
    const MonsterDefinition& kind = figure.data;
    // Level 1 leaves the figures as they are, and level 5 doubles health and damage.
    const double growth = 1 + GROWTH_PER_LEVEL * (ge.monsterLevel() - 1);
    able = {.size = kind.size,
            .hp = kind.hp * growth,
            .speed = kind.move_speed,
            .bulletId = kind.bullet,
            .damage = kind.damage * growth};
    if (figure.shadow) figure.shadow->setScale(1.3 * kind.size.width / figure.shadow->width());
    health.moveTo({0, -kind.size.height - HEALTH_BAR_RISE});
    alpha = 0;
}

void BattleMonster::enterFrame() {
    Combatant::enterFrame();
    alpha = std::min(1.0, alpha + FADE_IN_PER_FRAME);
    health.isVisible = !isDead() && hp() < able.hp;
    healthBar.setProgress(hp(), able.hp);
}

const Combatant* BattleMonster::nearestFoe() const {
    return ge.player->isDead() ? nullptr : ge.player.get();
}

bool BattleMonster::isBlocked() const {
    const double gap = state() == ActionState::Walk ? QUEUE_GAP : 2 * QUEUE_GAP;
    return ge.player->isDead() || std::ranges::any_of(ge.livingMonsters(), [&](const BattleMonster* other) {
               // Only those further left count, which also leaves out the monster itself. If the
               // one in front ends at 120, a walker stops once its edge is below 128 and sets off
               // again from 136.
               return other->x < x && frontEdge() - gap < other->x + other->able.size.width / 2;
           });
}

void BattleMonster::onStateChanged() {
    switch (state()) {
        case ActionState::Stand:
            figure.setAnimation("stand");
            break;
        case ActionState::Walk:
            figure.setAnimation("walk");
            break;
        case ActionState::AttackBegin:
            // The stand animation follows by itself, because AttackEnd may come in mid-swing and
            // changes nothing.
            figure.setAnimation("attack", 1, {}, [this] { figure.setAnimation("stand"); });
            break;
        case ActionState::AttackEnd:
            break;
        case ActionState::Dead:
            figure.shadow.remove();
            // If the animation cannot be set, `isEnd` is true at once, so that the monster does
            // not wait for a callback.
            isEnd = !figure.setAnimation("die", 1, {}, [this] { isEnd = true; });
            // The event is raised last, since its listener may take the whole battle down.
            ge.onEvent({.phase = BattleEvent::Phase::onMonsterKilled,
                        .monsterId = monsterId,
                        .position = position(),
                        .isBoss = isBoss});
            break;
    }
}

}  // namespace velmora
