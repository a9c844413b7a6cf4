#include "screens/items/scn_bag.h"

namespace velmora {

namespace {

constexpr double ICON_SCALE = 1.25;
/// Alone on the screen, the grid is as wide as the equipment above it in the other bag scene.
constexpr double LONE_GRID_SCALE = 1.1;

BagGridOptions withLargeIcons(BagGridOptions options) {
    options.iconScale = ICON_SCALE;
    return options;
}

}  // namespace

BagSceneBase::BagSceneBase(Display& display, const ScreenContext& context, int& page, BagGridOptions options)
    : Screen(display, context), grid(*this, withLargeIcons(std::move(options))), page(page) {}

void BagSceneBase::create() {
    load("scn_bag.tui");
    addDriftingBackground("images/bg_loop.png");
    element("layerHint").isVisible = false;
    element("layerHint2").isVisible = false;
    grid.show(page);
}

void BagScene::create() {
    BagSceneBase::create();
    for (const char* unused : {"layerEquipment", "btnBack"}) {
        element(unused).isVisible = false;
    }
    TuiObject& lone = element("layerGrid");
    lone.placeAt({0, 0});
    lone.setScale(LONE_GRID_SCALE);
    on("btnQuit", [this] { scenes.go("scn_map", slideDown(300ms)); });
}

}  // namespace velmora
