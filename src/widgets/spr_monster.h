#pragma once

#include "game/adventure_tables.h"
#include "ui/asprite.h"

namespace velmora {

class Widgets;

/// A monster on its shadow. It stands on its origin and faces left.
class MonsterSprite : public Group {
public:
    /// A monster without a row is reported, and is only a shadow.
    MonsterSprite(Display& display, Widgets& widgets, const std::string& monsterId);

    const MonsterDefinition data;
    const Handle<Image> shadow;
    ASprite& sprite;

    /// Plays the animation of an action, stretched to `duration` if one is given, and then calls `onDone`.
    /// False, doing nothing, when the monster has no such action.
    bool setAnimation(const std::string& action, int count = ASprite::FOREVER, Millis duration = {},
                      std::function<void()> onDone = {});
    void pause() { sprite.pause(); }
    void resume() { sprite.resume(); }
    /// Empties it for good. Removing it needs no such call.
    void clear();
};

}  // namespace velmora
