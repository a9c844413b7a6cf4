/*
 * Opens a level board's start popup and sets the game going once it has closed. Each create()
 * calls present() first, because that loads the layout whose elements it then fills.
 */
#include "screens/boards/pop_match_goal.h"

#include "screens/boards/pop_tutorial.h"
#include "screens/boards/scn_match3.h"

namespace velmora {

void BoardStartOverlay::present(const std::string& file) {
    hasBackdrop = true;
    popUp(file);
    TuiText& rounds = label("lblRounds");
    const int moves = paramsOr<MatchRec>().rounds;
    // The number of moves is used twice: to choose the form of the text and to fill it in.
    rounds.setText(mgr_lang.getString(StringKey::forCount(rounds.get_full_id(), moves), moves));
    closeOn("btnOK", zoomInOut(300ms));
}

void BoardStartOverlay::hide(Phase phase) {
    Overlay::hide(phase);
    LevelBoardScene* board = LevelBoardScene::current(scenes);
    // Waits for the end of the closing transition.
    if (phase != Phase::Did || !board) return;
    if (mgr_game.getBool("match_tutorial")) {
        board->startGame();
    } else {
        // The timer belongs to the board and captures only `scenes`, so it does not depend on this
        // overlay, which has closed by then.
        board->lifetime.after(100ms,
                              [&scenes = scenes] { TutorialOverlay::open(scenes, TutorialKind::Match); });
    }
}

void MatchGoalOverlay::create() {
    present("pop_matchgoal.tui");
    showGoals(*layout, sprites, goalsOf(paramsOr<MatchRec>()));
}

void CollectionGoalOverlay::create() {
    present("pop_match_collection_goal.tui");
    for (const Stat stat : TILE_STATS) {
        TuiObject& entry = group("layerSP_" + statName(stat));
        // Each stat in TILE_STATS must have a category, since the result is used unchecked.
        sprites.newItemSprite(entry, *categoryOfStat(stat));
        entry.label("lblName").setText(mgr_lang.getString("text.properties." + statName(stat)));
    }
}

}  // namespace velmora
