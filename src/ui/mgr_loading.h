#pragma once

#include "platform/display/group.h"
#include "ui/sprite_data.h"

namespace velmora {

/// Darkens the screen and shows a spinner while the game waits. Touches go through it.
class LoadingOverlay {
public:
    explicit LoadingOverlay(Core& core) : core(core) {}

    /// Set once it has been loaded; until then there is no spinner.
    SpriteDataPtr commonSpriteData;

    void show();
    void hide();
    bool isShown() const { return static_cast<bool>(group); }

private:
    Core& core;
    Handle<Group> group;
};

}  // namespace velmora
