#pragma once

#include "core/taskengine.h"
#include "map/map_window.h"

namespace velmora {

class MapObject;

/// The player's steps from cell to cell, and the search of the cells around them.
class MapMovement {
public:
    explicit MapMovement(MapObject& map);

    /// The length of one step, from the setting `movement_speed`.
    const Millis MAP_FADE_TIME;

    bool isMoving() const { return moving; }
    /// Slides the window by one cell, draws it and calls `onArrived`. False, and no step, during another step
    /// or toward a blocked cell.
    bool move(HexDir dir, std::function<void()> onArrived = {});

    /// Lets the scripts of the player's cell and then of its neighbours answer a search, or only the one that
    /// lies in a direction (`HexDir::None` is the player's own). False when none does, and during a step.
    bool action(std::optional<HexDir> only = {});

private:
    void animateStep(HexDir dir, std::function<void()> onEnded);
    void crossFade(HexDir dir, double progress);
    void raise(DisplayObject& group);

    MapObject& map;
    bool moving = false;
    Task fadeTask;
};

}  // namespace velmora
