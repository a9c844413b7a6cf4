/*
 * Flies one blow or missile from its starting point until it strikes, runs out of range or loses
 * its owner. Each frame moves it first, then tests for foes, then checks the range, so the last
 * step can still hit. The fighter's bullets look for monsters, and all others look only for the
 * fighter.
 */
#include "battle/obj_bullet.h"

#include "battle/gameengine.h"

namespace velmora {

namespace {

constexpr double CRITICAL_FACTOR = 2;
/// The share by which a blow may be weaker or stronger.
constexpr double DAMAGE_SPREAD = 0.15;

}  // namespace

Bullet::Bullet(Display& display, GameEngine& ge, int sid, BulletSpec order)
    : WorldObject(display, ge), sid(sid), spec(std::move(order)), kind(ge.findBullet(spec.bulletId)) {
    moveTo(spec.position);
    xScale = spec.dir;
    // An order whose bullet id is unknown has ended from the start and gets no animation.
    isEnd = !kind;
    if (kind) playLooping(ge.core, *this, ge.sprites.bulletSpriteData(), {.animation = kind->ani});
}

void Bullet::enterFrame() {
    // The dead do no harm, so a battle cannot be both won and lost.
    if (!spec.owner || spec.owner->isDead()) {
        isEnd = true;
        return;
    }
    x += spec.dir * kind->speed / FRAMES_PER_SECOND;
    if (spec.owner.get() == ge.player.get()) {
        hitMonsters();
    } else if (hasReached(*ge.player)) {
        hit(*ge.player);
    }
    if (std::abs(x - spec.position.x) >= kind->range) isEnd = true;
}

bool Bullet::hasReached(const Combatant& foe) const {
    // Being past the edge counts too, so a fast bullet cannot jump over a foe. Flying left (-1) at
    // x 95 with the edge at 100 gives 5, a hit.
    return !foe.isDead() && (x - foe.frontEdge()) * spec.dir >= 0;
}

void Bullet::hitMonsters() {
    const bool sweeps = kind->style == "melee";
    for (BattleMonster* monster : ge.livingMonsters()) {
        if (!hasReached(*monster) || (sweeps && monster->alreadyCollision)) continue;
        monster->alreadyCollision = true;
        hit(*monster);
        if (!sweeps) return;
        // hit() has just ended the bullet; a sweep must go on to the other monsters and to the end
        // of its range.
        isEnd = false;
    }
}

void Bullet::hit(Combatant& foe) {
    isEnd = true;
    const bool critical = ge.mgr_game.testRate(spec.criticalRate);
    // A damage of 100 lands between 85 and 115, or between 170 and 230 when critical.
    const double damage = spec.damage * ge.random.around(1, DAMAGE_SPREAD) * (critical ? CRITICAL_FACTOR : 1);
    ge.addEffectSprite(ge.sprites.bulletSpriteData(), "impact", position());
    foe.takeHit(damage, critical, ge.mgr_game.heroTables.buffData->find(kind->buff));
}

}  // namespace velmora
