/*
 * Gives the scenes after a won board their shared start and end. The celebration must come first,
 * because it reads the won board that both the stored order and the return to the map are built
 * from.
 */
#include "screens/economy/result_scene.h"

#include "screens/won_run.h"

namespace velmora {

namespace {

constexpr double BANNER_SECONDS = 2;

}  // namespace

void ResultScene::celebrate(const std::string& file) {
    // An achievement that the win completes waits for the way back, rather than covering the ribbon.
    effects.holdBannersWhile(lifetime);
    load(file);
    options = paramsOr<MatchRec>();
    sprites.playLooping(group("layerFirework"), {"firework"});

    ASprite& finishedSprite = sprites.newASprite(group("layerAni"), "sprite_common.jsn");
    finishedSprite.setAnimation("clear");
    // The animation is stretched or squeezed to last two seconds and plays once.
    finishedSprite.setTimeScaleBySpendTime(BANNER_SECONDS);
    finishedSprite.play(1);

    addDriftingBackground("images/bg_loop.png");
    mgr_game.sum("match_victory");
}

void ResultScene::keepRun() {
    keepWonRun(mgr_game, runOrder());
}

void ResultScene::returnToMap() {
    scenes.hideOverlay(zoomInOut(300ms));
    scenes.go("scn_map", fade(300ms), runOrder());
}

// Storing the win and returning use this same order, so both name the same cell and production.
MapEntryParams ResultScene::runOrder() const {
    return {.nextAction = MapEntryParams::Action::ChangeState,
            .cell = {options.x, options.y},
            .newState = MAPCELLSTATE_PRODUCING,
            .productionIdx = options.productionIdx};
}

}  // namespace velmora
