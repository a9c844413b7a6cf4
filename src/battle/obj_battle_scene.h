#pragma once

#include "platform/display/group.h"

namespace velmora {

class ResourceManager;

/// The background of a battle: strips that pass at different speeds. Its x = 0 is the screen's left edge.
class BattleBackground : public Group {
public:
    /// `sceneId` names the pictures: "glade" for "images/battle/glade_sky.png" and its like.
    BattleBackground(Display& display, ResourceManager& mgr_res, const std::string& sceneId);

    /// Its y is the floor line.
    Group& layerFloor;

    /// Scrolls to where the fighter has come.
    void setDistance(double walked);
    /// Lets the clouds drift.
    void enterFrame();
    void clear() { removeSelf(); }

private:
    void scroll();

    std::vector<Group*> strips;
    double distance = 0;
    int frames = 0;
};

}  // namespace velmora
