/*
 * Pauses or resumes the sprites that the group's forEach visits, and passes over other display
 * objects, which have no animation to stop.
 */
#include "battle/world_object.h"

#include "ui/asprite.h"

namespace velmora {

namespace {

void forEachSprite(Group& group, void (ASprite::*action)()) {
    group.forEach([action](DisplayObject& object) {
        if (auto* sprite = dynamic_cast<ASprite*>(&object)) (sprite->*action)();
    });
}

}  // namespace

void WorldObject::pause() {
    forEachSprite(*this, &ASprite::pause);
}

void WorldObject::resume() {
    forEachSprite(*this, &ASprite::resume);
}

}  // namespace velmora
