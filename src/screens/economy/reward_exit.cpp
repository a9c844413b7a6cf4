#include "screens/economy/reward_exit.h"

namespace velmora {

namespace {

// What a frame does to the reward as it goes.
constexpr double ABANDON_STEP = 0.01;
constexpr double CLAIM_STEP = 0.03;
constexpr Point CLAIM_SLIDE{0.8, 1.05};

}  // namespace

void stepRewardExit(TuiObject& layer, RewardExit exit) {
    if (layer.alpha <= 0) return;
    const bool claimed = exit == RewardExit::Claimed;
    layer.alpha = std::max(0.0, layer.alpha - (claimed ? CLAIM_STEP : ABANDON_STEP));
    layer.setScale(layer.xScale + (claimed ? -CLAIM_STEP : ABANDON_STEP));
    if (claimed) layer.moveTo({layer.x * CLAIM_SLIDE.x, layer.y * CLAIM_SLIDE.y});
}

}  // namespace velmora
