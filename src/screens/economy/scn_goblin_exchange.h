#pragma once

#include "screens/economy/trade_scene.h"
#include "widgets/obj_itemicon.h"

namespace velmora {

/// The goblin's swap: one reward for any six of the items on his list.
class GoblinExchangeScene final : public TradeScene {
public:
    using TradeScene::TradeScene;

    /// How many of the listed items a swap takes, one unit of each.
    static constexpr int ITEMS_TAKEN = 6;
    /// The goblin's step once a swap is made, whatever the step that offered it says.
    static constexpr int STEP_AFTER_A_SWAP = 13;

private:
    void create() override;
    void showRequests();
    /// Whether enough of the listed items are held; says so when they are not.
    bool checkQuest();
    /// The swap itself, after `checkQuest`.
    void getResult();

    std::string reward;
    Handle<ItemIcon> rewardIcon;
    std::vector<Handle<ItemIcon>> requestIcons;
};

}  // namespace velmora
