#pragma once

#include "widgets/bag_grid.h"

namespace velmora {

/// Teaches wearing: a hand carries the lantern from the bag to its slot until the player has done the same.
class LanternHint {
public:
    /// Starts the pulse, which lasts as long as the screen's layout.
    LanternHint(Controls& screen, const BagGrid& grid);
    LanternHint(const LanternHint&) = delete;
    LanternHint& operator=(const LanternHint&) = delete;

    /// Points at what is to be done next.
    void show();

private:
    void finishLesson();
    void moveHand();
    void pulse();

    Controls& screen;
    const BagGrid& grid;
    Handle<TuiObject> currentLayerHint;
    Transition handTrans;
    bool growing = true;
};

}  // namespace velmora
