/*
 * Sets up what the trading scenes share. setUp has to load the layout first, since the portrait
 * layer and the buttons are looked up in it, and it keeps the quest for the derived scene.
 */
#include "screens/economy/trade_scene.h"

#include "widgets/pop_bag.h"

namespace velmora {

namespace {

constexpr double PORTRAIT_SCALE = 1.2;

}  // namespace

void TradeScene::setUp(const std::string& file) {
    clickEffect = false;
    load(file);
    quest = paramsOr<TradeParams>().questData;
    sprites.newItemSprite(group("layerPortrait"), quest.portrait).setScale(PORTRAIT_SCALE);
    addDriftingBackground("images/bg_loop.png");
    on("btnQuit", [this] { returnToMap(); });
    on("btnBag", [this] { showBag(widgets, group("layerBL"), BagOptions::toMakeRoom()); });
    mgr_audio.playMusic("loop4");
}

void TradeScene::returnToMap() {
    scenes.go("scn_map", fade(400ms));
}

}  // namespace velmora
