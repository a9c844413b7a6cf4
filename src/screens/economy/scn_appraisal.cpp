/*
 * Runs one appraisal as a small state machine: Begin takes the requested item, a per-frame
 * callback fills the bar, and Claim pays the result drawn beforehand. State changes go through
 * update(), which sets the widgets and carries out the entry effects of the new state. Between
 * Begin and the claim, a record under UNCLAIMED ties the result to the NPC, and create() looks for
 * it to resume. After a claim the screen rearms itself if another requested item is held, or else
 * lets the icon leave and offers OK.
 */
#include "screens/economy/scn_appraisal.h"

#include "screens/economy/reward_exit.h"
#include "widgets/rewards.h"

namespace velmora {

namespace {

constexpr std::string_view UNCLAIMED = "appraisal";
constexpr double ICON_SCALE = 1.5;
constexpr double RESULT_HOP_HEIGHT = 60;
constexpr Millis RESULT_HOP_TIME = 300ms;
// The item swells while it is looked at, and starts small again once it would pass the largest size.
constexpr double PULSE_GROWTH = 1.005;
// From a scale of 1 the item grows for 36 frames to about 1.197; the next step would give 1.203,
// so it returns to 1.
constexpr double PULSE_LARGEST = 1.2;

}  // namespace

void AppraisalScene::create() {
    setUp("scn_appraisal.tui");
    // The appraiser asks for one item only.
    request = quest._request.empty() ? "" : quest._request.front();

    drawResult();
    // held() reads the request, so that has to be set first. The idle case of update() later reads
    // this label to decide whether Begin is enabled.
    element("lblWarning").isVisible = held() <= 0;
    element("lblProcess").isVisible = false;
    showIcon(request);
    showAmount();

    everyFrame("achi_enterframe", [this] { step(); });

    on("btnOK", [this] { returnToMap(); });
    on("btnBegin", [this] {
        state = APPRAISE_STATE_RUNNING;
        update();
    });
    on("btnClaim", [this] { claim(); });
    on("btnOpenbox", [this] { claim(); });

    // The idle update creates the bar that resumeAppraisal() fills, so it has to come first. When
    // there is something to resume, the second update() shows its result.
    update();
    if (resumeAppraisal()) update();
}

// Call this once for each state entered: the running case hands over an item, so a repeated call
// there would take another one.
void AppraisalScene::update() {
    TuiButton& begin = button("btnBegin");
    TuiButton& claimButton = button("btnClaim");
    switch (state) {
        case APPRAISE_STATE_IDLE:
            begin.isVisible = true;
            claimButton.isVisible = false;
            element("btnOK").isVisible = false;
            element("lblResult").isVisible = false;
            bar = ProgressBar(group("layerProgress"));
            bar.setProgress(0, PROGRESS_MAX);
            begin.setEnabledAni(!element("lblWarning").isVisible);
            break;
        case APPRAISE_STATE_RUNNING:
            begin.isVisible = false;
            element("btnOK").isVisible = false;
            claimButton.isVisible = true;
            claimButton.setEnabledAni(false);
            // Removes the item before showAmount() counts, so the label shows what is left.
            keepAppraisal();
            element("lblProcess").isVisible = true;
            showAmount();
            button("btnQuit").setEnabledAni(false);
            break;
        case APPRAISE_STATE_DONE:
            claimButton.setEnabledAni(true);
            element("lblAmount").isVisible = false;
            element("lblResult").isVisible = true;
            element("lblProcess").isVisible = false;
            showIcon(result);
            // The hop starts and ends at the same place, so the icon jumps on the spot.
            if (icon)
                icon->hop({.from = icon->position(),
                           .to = icon->position(),
                           .height = RESULT_HOP_HEIGHT,
                           .time = RESULT_HOP_TIME});
            break;
    }
}

// Called each frame. The bar moves by one a frame, so the 200th running frame enters the done
// state, and update() is called just that once.
void AppraisalScene::step() {
    TuiObject& layer = element("layerItem");
    if (state == APPRAISE_STATE_RUNNING) {
        bar.setProgress(++progress, PROGRESS_MAX);
        if (progress >= PROGRESS_MAX) {
            state = APPRAISE_STATE_DONE;
            update();
        }
        const double grown = layer.xScale * PULSE_GROWTH;
        layer.setScale(grown > PULSE_LARGEST ? 1 : grown);
    }
    if (isAbandoned) stepRewardExit(layer, RewardExit::Abandoned);
    if (isClaimedAway) stepRewardExit(layer, RewardExit::Claimed);
}

void AppraisalScene::claim() {
    TuiButton& claimButton = button("btnClaim");
    // The state stays done after a claim, even once rearm() has run. The hidden claim button is
    // what stops btnOpenbox, which shares this handler, from paying the same result again.
    if (state != APPRAISE_STATE_DONE || !claimButton.isVisible || !claimButton.getEnabled()) return;
    {
        const auto batch = mgr_game.batch();
        // If the reward can't be given, the NPC's step and the kept record stay as they are, so
        // the player can claim again or give the result up.
        if (!rewards::give(*this, result)) {
            rewards::offerToAbandon(*this, lifetime, [this] { abandon(); });
            return;
        }
        mgr_game.set("npc_" + quest.npc, quest.next_step);
        endAppraisal();
    }
    claimButton.isVisible = false;
    // The item was taken at Begin, so this counts the ones left: starting with 2, the first claim
    // finds 1 and rearms, and the second finds 0 and ends with OK.
    if (held() > 0) {
        rearm();
    } else {
        element("btnOK").isVisible = true;
        isClaimedAway = true;
    }
}

// Prepares the next round without changing the state, which Begin then sets to running. The
// progress has to return to 0 here, since step() counts on from it.
void AppraisalScene::rearm() {
    button("btnBegin").isVisible = true;
    showIcon(request);
    element("lblAmount").isVisible = true;
    element("lblResult").isVisible = false;
    progress = 0;
    bar.setProgress(progress, PROGRESS_MAX);
    drawResult();
    button("btnQuit").setEnabledAni(true);
}

void AppraisalScene::abandon() {
    endAppraisal();
    isAbandoned = true;
    element("btnClaim").isVisible = false;
    element("btnOpenbox").isVisible = false;
    element("btnOK").isVisible = true;
}

// Taking the item and recording the result share one batch, as neither may stand without the
// other.
void AppraisalScene::keepAppraisal() {
    const auto batch = mgr_game.batch();
    mgr_game.bag.removeItemByBagId(mgr_game.bag.getBagIdByItemId(request), 1);
    PipeTable kept;
    kept.set("npc", quest.npc);
    kept.set("result", result);
    mgr_game.properties.setTable(UNCLAIMED, kept);
}

/// Goes straight to the result of an appraisal that was under way when the game closed.
bool AppraisalScene::resumeAppraisal() {
    const PipeTable kept = mgr_game.properties.getTable(UNCLAIMED);
    const std::string keptResult = kept["result"].text();
    // A record of another NPC, or one whose result is not in the item table, is not resumed, and
    // the screen stays idle.
    if (kept["npc"].text() != quest.npc || !mgr_game.tables.itemsData.find(keptResult)) return false;
    result = keptResult;
    // The item was handed over before, so holding none now is no reason to warn.
    element("lblWarning").isVisible = false;
    label("lblResult").setTextParams(mgr_game.getItemCaption(result));
    button("btnBegin").isVisible = false;
    button("btnClaim").isVisible = true;
    button("btnQuit").setEnabledAni(false);
    progress = PROGRESS_MAX;
    bar.setProgress(progress, PROGRESS_MAX);
    state = APPRAISE_STATE_DONE;
    return true;
}

void AppraisalScene::endAppraisal() {
    mgr_game.set(UNCLAIMED, "");
}

void AppraisalScene::drawResult() {
    // Drawn before Begin, so that keepAppraisal() can store it and a reopened screen shows the
    // same result instead of a new draw.
    result = quest._response.empty() ? "" : random.pick(quest._response);
    label("lblResult").setTextParams(mgr_game.getItemCaption(result));
}

void AppraisalScene::showIcon(const std::string& itemId) {
    // The old icon goes first, or the request and the result would lie on top of each other in the
    // layer.
    icon.remove();
    icon = newItemIcon(widgets, group("layerItem"), {.itemId = itemId, .scale = ICON_SCALE});
    if (icon) icon->centreOn();
}

void AppraisalScene::showAmount() {
    label("lblAmount").setTextParams(held());
}

Amount AppraisalScene::held() const {
    // Without results there is nothing to appraise, and so nothing to hand over.
    if (quest._response.empty() || request.empty()) return 0;
    return mgr_game.bag.getItemAmount(request);
}

}  // namespace velmora
