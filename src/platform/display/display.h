#pragma once

#include "platform/display/fonts.h"
#include "platform/display/group.h"
#include "platform/display/input.h"
#include "platform/display/textures.h"
#include "platform/host.h"
#include "platform/missing.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace velmora {

/// The display list and what its objects share. From the back: scenes and overlays, the stage, the system
/// layer.
class Display {
public:
    Display(Scheduler& scheduler, const Host& host, Missing& missing, ScreenSetup screen);

    Scheduler& scheduler;
    Missing& missing;
    const ScreenSetup screen;
    Textures textures;
    Fonts fonts;
    /// Chance for what is only seen, such as particles, so that it never shifts the game's own draws.
    Random effectsRandom;
    Input input;

    double contentWidth() const { return screen.content.width; }
    double contentHeight() const { return screen.content.height; }
    Point centre() const { return screen.centre(); }

    Group& root() { return everything; }
    Group& sceneRoot() { return scenes; }
    /// Above every scene and overlay, and untouched by a change of scene.
    Group& stage() { return aboveScenes; }
    Group& systemLayer() { return system; }

    void draw(Canvas& canvas) const;
    /// Frees the objects that were removed during the frame.
    void releaseRemoved();
    /// Empties the stage and the system layer.
    void clear();
    int objectCount();

private:
    friend class DisplayObject;

    Group everything;
    Group& scenes;
    Group& aboveScenes;
    Group& system;
    std::vector<std::unique_ptr<DisplayObject>> removed;
};

}  // namespace velmora
