#pragma once

#include <functional>

#include "platform/display/group.h"
#include "ui/sprite_data.h"

namespace velmora {

/// Darkens the screen and shows a spinner while the game waits. Touches go through it.
class LoadingOverlay {
public:
    explicit LoadingOverlay(Core& core) : core(core) {}

    /// Gives the data of the spinner, which is read when it is first shown; until it is set there is no
    /// spinner.
    std::function<SpriteDataPtr()> commonSpriteData;

    void show();
    void hide();
    bool isShown() const { return static_cast<bool>(group); }

private:
    Core& core;
    Handle<Group> group;
};

}  // namespace velmora
