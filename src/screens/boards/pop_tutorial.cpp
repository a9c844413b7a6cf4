/*
 * Shows the match lesson or the bomb lesson and, once it has gone, sets the board moving and
 * stores the flag that marks that lesson as seen.
 */
#include "screens/boards/pop_tutorial.h"

#include "screens/boards/scn_match3.h"

namespace velmora {

void TutorialOverlay::create() {
    hasBackdrop = true;
    popUp("pop_tutorial.tui");
    sprites.playLooping(group("layerMain"), {isAboutBombs() ? "tour_ani_2" : "tour_ani"});
    label("lblMatch").isVisible = !isAboutBombs();
    label("lblBomb").isVisible = isAboutBombs();
    closeOn("btnOK", zoomInOut(300ms));
}

void TutorialOverlay::hide(Phase phase) {
    Overlay::hide(phase);
    LevelBoardScene* board = LevelBoardScene::current(scenes);
    if (phase != Phase::Did || !board) return;
    // The bomb lesson interrupts a game that endMove() paused, so resuming is enough; the match
    // lesson comes before the game has started.
    if (isAboutBombs()) {
        board->resumeGame();
        mgr_game.set("bomb_tutorial", true);
    } else {
        board->startGame();
        mgr_game.set("match_tutorial", true);
    }
}

}  // namespace velmora
