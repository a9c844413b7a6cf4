/*
 * Builds a monster from its table row and plays its actions. The constructor copies the row, adds
 * the shadow and then the sprite, swaps body parts, scales both and starts "stand". `setAnimation`
 * translates an action into the animation name that the row gives for it.
 */
#include "widgets/spr_monster.h"

#include "game/mgr_game.h"
#include "widgets/widgets.h"

namespace velmora {

namespace {

MonsterDefinition definitionOf(const Widgets& widgets, const std::string& monsterId) {
    if (const auto* row = widgets.mgr_game.adventureTables.monsterData->find(monsterId)) return *row;
    widgets.core.engine.missing.report("monster", monsterId);
    // The default definition has no sprite name, so `spriteDataOf` gives null and just the shadow
    // is left.
    return {};
}

SpriteDataPtr spriteDataOf(Widgets& widgets, const MonsterDefinition& monster) {
    return monster.sprite.empty() ? nullptr : widgets.sprites.spriteData(monster.sprite);
}

}  // namespace

MonsterSprite::MonsterSprite(Display& display, Widgets& widgets, const std::string& monsterId)
    : Group(display),
      data(definitionOf(widgets, monsterId)),
      shadow(widgets.core.mgr_res.newImage(*this, "images/shadow.png")),
      sprite(add<ASprite>(widgets.core, spriteDataOf(widgets, data))) {
    for (const auto& [part, replacement] : data.model) {
        sprite.replaceModuleByName(part, replacement);
    }
    sprite.xScale = data.scale.x;
    sprite.yScale = data.scale.y;
    if (shadow) shadow->setScale(data.scale.x);
    // The negative scale mirrors the whole group, which is what makes the monster face left.
    xScale = -1;
    setAnimation("stand");
}

bool MonsterSprite::setAnimation(const std::string& action, int count, Millis duration,
                                 std::function<void()> onDone) {
    if (data.ani.empty() || !data.ani.front().contains(action)) return false;
    const std::string name = data.ani.front()[action].text();
    sprite.setAnimation(name);
    // The sprite's current name shows whether it accepted the animation. On a refusal nothing is
    // played and `onDone` is not called.
    if (sprite.currentAniName() != name) return false;

    // The stretch of an earlier action would otherwise carry over to one without a duration.
    sprite.restoreTimeScale();
    if (duration > 0ms) sprite.setTimeScaleBySpendTime(duration / 1s);
    sprite.play(count, std::move(onDone));
    return true;
}

void MonsterSprite::clear() {
    shadow.remove();
    sprite.clear();
}

}  // namespace velmora
