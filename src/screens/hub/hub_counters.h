#pragma once

#include "map/map_host.h"
#include "widgets/controls.h"
#include "widgets/counter_pills.h"

namespace velmora {

/// The hub's coins, gems and mushrooms, and the goods that fly between them and the cells.
class HubCounters {
public:
    HubCounters(Controls& screen, std::string land);

    void updateHud();

    /// Stores and counts a gain at once; the counters follow when the icons have landed.
    void gain(const GoodsMoved& product, Amount total);
    /// Shows a material, which has been taken already, going into its cell.
    void showConsumed(const GoodsMoved& material);
    /// Takes the price of a building, whatever is left of the funds.
    void pay(const BuildCost& cost, Point cellOnScreen);

private:
    /// Where a kind of goods is kept on the screen, and what it looks like in flight.
    struct Target {
        Point position;
        std::string icon;
    };

    void updateBuildCount();
    Target targetOf(const std::string& style);
    void fly(const std::string& icon, Point from, Point to, Amount count);

    Controls& screen;
    GameManager& mgr_game;
    std::string land;
    CounterPills pills;
};

}  // namespace velmora
