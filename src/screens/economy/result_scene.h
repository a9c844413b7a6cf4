#pragma once

#include "screens/screen.h"

namespace velmora {

/// The base of the scenes that follow a won board: the celebration, and the way back to the building.
class ResultScene : public Screen {
public:
    using Screen::Screen;

protected:
    /// Loads the layout, fills its "layerFirework", "layerAni" and "layerBG", and counts the win. Achievement
    /// banners wait until the scene has gone.
    void celebrate(const std::string& file);
    /// Stores the win, so that the hub starts the run even if the game is closed before `returnToMap`.
    void keepRun();
    /// Goes to the hub, which sets the board's building producing.
    void returnToMap();

    /// The board that was won, from `celebrate` on.
    MatchRec options;

private:
    MapEntryParams runOrder() const;
};

}  // namespace velmora
