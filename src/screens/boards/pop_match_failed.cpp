/*
 * Offers a lost board again for gems or an advert, or leads back to the map. Both offers end in
 * restart(), which eases the current board's record and opens it by way of "scn_goto". Gems are
 * settled at once, while the advert's button only starts it and the reward arrives later through
 * onPluginEvent().
 */
#include "screens/boards/pop_match_failed.h"

#include "core/cst.h"
#include "core/sptools_text.h"
#include "online/online.h"
#include "screens/boards/scn_match3.h"

namespace velmora {

void MatchFailedOverlay::create() {
    hasBackdrop = true;
    popUp("pop_match_failed.tui");
    label("lblGemAmount").setText("x" + std::to_string(cst::RESTART_GEM_COST));
    showPurse();
    mgr_game.sum("match_failed");
    mgr_audio.stopMusic();
    mgr_audio.playSound("defeat");

    PluginBridge& mgr_plugin = context.online.mgr_plugin;
    mgr_plugin.addListener(lifetime, [this](const PluginEvent& event) { onPluginEvent(event); });
    on("btnRestartAD", [&mgr_plugin] { mgr_plugin.showADRewarded(); });
    on("btnRestartGem", [this] { payGem(); });
    on("btnBack", [this] {
        close(zoomInOut(300ms));
        scenes.go("scn_map", fade(300ms));
    });
}

void MatchFailedOverlay::showPurse() {
    label("lblCoin").setText("$" + sptools::formatNumber(mgr_game.get("coin").toNumber()));
    label("lblGem").setText(sptools::formatNumber(mgr_game.get("gem").toNumber()));
}

void MatchFailedOverlay::payGem() {
    // Too few gems leave the overlay open with its other choices.
    if (!mgr_game.bag.take("gem", cst::RESTART_GEM_COST)) {
        effects.showtip("tip.no_enough_gem");
        return;
    }
    // Redrawn after the payment, so that the purse shows the new amount.
    showPurse();
    restart();
}

void MatchFailedOverlay::onPluginEvent(const PluginEvent& event) {
    if (event.needsCache() && event.result != true) notify(mgr_lang.getString("msgbox.ad_need_cache"));
    if (!event.isReward()) return;
    mgr_msgbox.show(MsgBoxManager::REWARD,
                    {.msg = mgr_lang.getString("msgbox.ad_restarted"), .onOk = lifetime.guard([this] {
                         // The restart waits until the player confirms the message, and the guard
                         // ties that callback to this overlay's lifetime.
                         close();
                         restart();
                     })});
}

void MatchFailedOverlay::restart() {
    // The record to ease is the one held by the level board that was lost.
    const LevelBoardScene* board = LevelBoardScene::current(scenes);
    if (!board) return;
    scenes.go("scn_goto", fade(300ms), GotoParams{"scn_match3", easedForRetry(board->record(), random)});
}

}  // namespace velmora
