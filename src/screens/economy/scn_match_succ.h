#pragma once

#include "screens/economy/result_scene.h"
#include "widgets/obj_itemicon.h"

namespace velmora {

/// Celebrates a production's board, and offers a gift box that may hold an item.
class MatchSuccessScene final : public ResultScene {
public:
    using ResultScene::ResultScene;

private:
    enum class Gift { Closed, Shown, Empty, Claimed, Abandoned };

    void create() override;
    void showGoal(std::string_view layerId, std::size_t category, std::optional<int> target);
    void drawReward();
    void touchGift();
    void openBox();
    void claim();
    void enter(Gift state);
    void fadeReward();

    Gift gift = Gift::Closed;
    Handle<ASprite> giftSprite;
    Handle<ItemIcon> rewardItem;  ///< Empty when the box is.
};

}  // namespace velmora
