/*
 * Presents the rival found through the board record's arenaId, and remembers which button closed
 * the panel, so that the duel starts by hand or automatically once the panel has gone.
 */
#include "screens/duel/pop_match_duel_goal.h"

#include <fmt/format.h>

#include "game/arena.h"
#include "screens/duel/scn_match_duel.h"

namespace velmora {

void DuelGoalOverlay::create() {
    isAutomatic = false;
    popUp("pop_match_duel_goal.tui");
    const ArenaRec* rival = mgr_game.tables.arenaData.find(paramsOr<MatchRec>().arenaId);
    // Without a row the rival's details are skipped, but the buttons below still work.
    if (rival) {
        group("layerSporeling").add<SporelingSprite>(widgets, rival->mushrooms).stand();
        label("lblGrade")
            .setText(fmt::format("{}-{}", mgr_lang.getString("caption.medal_" + std::to_string(rival->medal)),
                                 rival->level));
        const std::string name = "arena." + std::to_string(rival->id) + ".name";
        label("lblName").setText(mgr_lang.stringExists(name) ? mgr_lang.getString(name) : "");
    }
    closeOn("btnOK");
    on("btnOKAuto", [this] {
        // Has to be set before close(), because hide() passes it on to the duel.
        isAutomatic = true;
        close();
    });
}

void DuelGoalOverlay::hide(Phase phase) {
    Overlay::hide(phase);
    // Waits until the panel is gone, so that the turn banner does not start underneath it.
    if (phase != Phase::Did) return;
    if (DuelScene* duel = DuelScene::current(scenes)) duel->startGame(isAutomatic);
    ArenaLadder(mgr_game).setFighting(true);
}

}  // namespace velmora
