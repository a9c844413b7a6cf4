#pragma once

#include "platform/display/group.h"

namespace velmora {

class GameEngine;

/// Something that lives in a battle. The engine steps it once a frame, and clears it once it has ended.
class WorldObject : public Group {
public:
    WorldObject(Display& display, GameEngine& ge) : Group(display), ge(ge) {}

    bool isEnd = false;

    virtual void enterFrame() = 0;
    /// These stop and restart every animation in it. All else that it does follows the engine's steps.
    void pause();
    void resume();
    void clear() { removeSelf(); }

protected:
    GameEngine& ge;
};

}  // namespace velmora
