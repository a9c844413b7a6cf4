/*
 * Plays the animation for a duel's result, shows the matching texts, and sends the player back to
 * the map with the arena opened only after a win.
 */
#include "screens/duel/pop_duel_finish.h"

#include "screens/duel/duel_params.h"

namespace velmora {

void DuelFinishOverlay::create() {
    // A missing parameter counts as a defeat.
    const bool won = paramsOr(DuelResult::Failed) == DuelResult::Won;
    popUp("pop_duel_finish.tui");
    const std::string title = won ? "victory" : "defeat";
    Group& layer = group("layerAni");
    TuiObject& caption = element(won ? "lblVictory" : "lblDefeat");
    // The title names both animations: victory_begin plays once and hands over to victory_loop. It
    // is copied, as the callback outlasts this method.
    sprites.playOnce(layer, {.animation = title + "_begin"}, [this, &layer, &caption, title] {
        sprites.playLooping(layer, {.animation = title + "_loop"});
        // The word waits for the ribbon that it is written on.
        caption.alpha = 1;
    });
    element("lblFailed").isVisible = !won;
    element("lblWon").isVisible = won;
    clickEffect = false;
    on("btnBack", [this, won] {
        close();
        scenes.go("scn_map", crossFade(300ms),
                  MapEntryParams{.nextAction =
                                     won ? MapEntryParams::Action::OpenArena : MapEntryParams::Action::None});
    });
}

}  // namespace velmora
