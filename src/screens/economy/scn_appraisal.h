#pragma once

#include "screens/economy/trade_scene.h"
#include "widgets/obj_itemicon.h"
#include "widgets/ui_progressbar.h"

namespace velmora {

/// Where an appraisal stands.
enum class AppraiseState {
    APPRAISE_STATE_IDLE,     ///< Waiting for Begin.
    APPRAISE_STATE_RUNNING,  ///< The item has been handed over and the bar fills.
    APPRAISE_STATE_DONE,     ///< The result is on show, or claimed and the next one not yet begun.
};
using enum AppraiseState;

/// An NPC's appraisal: the player hands over one of the item that the NPC asks for, watches the bar fill,
/// and gets one of the NPC's results. A claim moves the NPC on to its next step.
class AppraisalScene final : public TradeScene {
public:
    using TradeScene::TradeScene;

    /// The frames that an appraisal takes.
    static constexpr int PROGRESS_MAX = 200;

private:
    void create() override;
    /// Shows the current state, and does what entering it means.
    void update();
    void step();
    void claim();
    void rearm();
    void abandon();

    // An item handed over is kept in the save with its result until that is claimed or given up, so that
    // closing the game during an appraisal loses nothing.
    void keepAppraisal();
    bool resumeAppraisal();
    void endAppraisal();

    void drawResult();
    void showIcon(const std::string& itemId);
    void showAmount();
    Amount held() const;

    std::string request;
    AppraiseState state = APPRAISE_STATE_IDLE;
    int progress = 0;
    std::string result;
    Handle<ItemIcon> icon;
    ProgressBar bar;
    bool isClaimedAway = false;
    bool isAbandoned = false;
};

}  // namespace velmora
