#pragma once

#include "screens/screen.h"

namespace velmora {

/// For "scn_victory": what a battle has brought.
struct VictoryParams {
    std::string distribution;
    Amount summary_coins = 0;
    Amount summary_killed = 0;
    Amount summary_souls = 0;
};

/// Adds a won battle to the player's totals, counts them up, and offers one item of its loot.
class VictoryScene final : public Screen {
public:
    using Screen::Screen;

private:
    enum class Loot { None, Offered, Claimed, Abandoned };

    void create() override;
    void show(Phase phase) override;
    void addToTotals();
    std::optional<ItemRecord> drawReward();
    void offer(ItemRecord item);
    void setLoot(Loot state);

    void enterFrame();
    void showCounters();
    void claim();
    void goBack();
    void leave();

    VictoryParams summary;
    ItemRecord reward;
    Loot loot = Loot::None;
    Amount counted = 0;  ///< No counter shows more.
};

}  // namespace velmora
