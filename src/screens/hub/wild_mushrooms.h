#pragma once

#include "screens/hub/hub_counters.h"

namespace velmora {

class MapObject;

/// Lets wild mushrooms come up on the land that is shown, and lets the player pick them.
class WildMushrooms {
public:
    WildMushrooms(const Services& services, MapObject& map, HubCounters& counters);

    /// Makes the land's next plan, or carries it out once it is due.
    void grow();
    void gather(CellPos cell);

private:
    void place(const std::string& buildId, Epoch count);
    std::vector<CellPos> freeCells(std::string_view terrain) const;

    const Services& services;
    GameManager& mgr_game;
    MapObject& map;
    HubCounters& counters;
    const std::string planProperty;
};

}  // namespace velmora
