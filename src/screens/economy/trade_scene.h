#pragma once

#include "screens/screen.h"

namespace velmora {

/// The base of the scenes in which an NPC trades: the NPC's portrait over a drifting wallpaper, a bag to
/// make room in, and the way back to the map.
class TradeScene : public Screen {
public:
    using Screen::Screen;

protected:
    /// Loads the layout, takes the quest from the parameters and fills what every trade shows.
    void setUp(const std::string& file);
    void returnToMap();

    QuestData quest;
};

}  // namespace velmora
