/*
 * Turns the engine's properties into the abilities that the base class fights with, then heals the
 * fighter and reports new ground on each frame while it lives. takeProperties replaces those
 * abilities as a whole, so it can run again when the properties change. Changes of state drive the
 * pictures, and the start of an attack also clears the marks that Bullet leaves on the monsters it
 * has struck.
 */
#include "battle/obj_battle_player.h"

#include "battle/gameengine.h"

namespace velmora {

namespace {

constexpr Size BODY{52, 86};
constexpr double BASE_SPEED = 90;

IdList mushroomsOf(const GameManager& mgr_game) {
    const auto sporeling = mgr_game.sporeling.get();
    return sporeling ? sporeling->mushrooms : IdList();
}

}  // namespace

BattlePlayer::BattlePlayer(Display& display, GameEngine& ge)
    : Combatant(display, ge, 1), figure(add<SporelingSprite>(ge.widgets, mushroomsOf(ge.mgr_game))) {
    takeProperties();
    figure.stand();
}

void BattlePlayer::takeProperties() {
    // Melee keeps a tie, since another slot must be strictly better. With dps of 40 for melee and
    // 55 for both others, ranged is chosen.
    std::string weapon = "melee";
    for (const std::string other : {"ranged", "magic"}) {
        if (ge.property("dps_" + other) > ge.property("dps_" + weapon)) weapon = other;
    }
    // Speed stays between 90 and 180: a move_speed of 30 gives 120, and one of 200 gives 180.
    able = {.size = BODY,
            .hp = std::max(1.0, ge.property("hp")),
            .speed = BASE_SPEED + std::clamp(ge.property("move_speed"), 0.0, BASE_SPEED),
            .bulletId = bulletOf(weapon),
            .damage = ge.property("dmg_" + weapon),
            .criticalRate = ge.property("critical"),
            .dodgeRate = ge.property("dodge"),
            .defence = ge.property("defence") + ge.property("def")};
}

// Falls back to bare hands for an empty slot, an unknown item, or a weapon whose bullet is not in
// the table.
std::string BattlePlayer::bulletOf(const std::string& weaponSlot) const {
    const auto worn = ge.mgr_game.equipment.getEquipedItem(weaponSlot);
    const ItemDefinition* weapon = worn ? ge.mgr_game.tables.itemsData.find(worn->itemId) : nullptr;
    const bool works = weapon && ge.mgr_game.heroTables.bulletData->contains(weapon->bullet);
    return works ? weapon->bullet : std::string(Hero::BARE_HANDS);
}

void BattlePlayer::enterFrame() {
    Combatant::enterFrame();
    if (isDead()) return;
    heal(std::max(0.0, ge.property("recover")) / FRAMES_PER_SECOND);
    // Only a new furthest point counts, so standing still or being set back sends no event.
    if (x <= reported) return;
    reported = x;
    ge.terrainLayers->extendAhead(x);
    ge.onEvent({.phase = BattleEvent::Phase::onUpdateDistance, .distance = x});
}

// Monsters come from the right, so the smallest front edge is the nearest. Null when none is
// alive.
const Combatant* BattlePlayer::nearestFoe() const {
    const Combatant* nearest = nullptr;
    for (const BattleMonster* monster : ge.livingMonsters()) {
        if (!nearest || monster->frontEdge() < nearest->frontEdge()) nearest = monster;
    }
    return nearest;
}

void BattlePlayer::onStateChanged() {
    switch (state()) {
        case ActionState::Stand:
            figure.stand();
            break;
        case ActionState::Walk:
            figure.sprite.setAnimation("walk");
            figure.sprite.play();
            break;
        case ActionState::AttackBegin:
            // Without this, a melee blow would pass over the monsters that the last one hit.
            ge.clearMonsterListCollision();
            figure.attack();
            break;
        case ActionState::AttackEnd:
            break;
        case ActionState::Dead:
            figure.isVisible = false;
            if (Image* stone = ge.mgr_res.newImage(*this, "images/tombstone.png"))
                stone->y = -stone->height() / 3;
            ge.addEffectSprite(ge.sprites.commonSpriteData(), "explosion", {x, y - BODY.height / 2}, 1.5);
            break;
    }
}

}  // namespace velmora
