#include "screens/items/scn_bag.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr double ICON_SCALE = 1.25;
/// Alone on the screen, the grid grows to the screen's width, as the equipment takes it in the other bag
/// scene, and on a wider screen as far as leaves room for the back button; but not into a toy.
constexpr double SIDE_ROOM = 10;
constexpr double TOP_ROOM = 64;
constexpr double LARGEST_GRID_SCALE = 1.35;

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
    fillScreen(lone);
    on("btnQuit", [this] { scenes.go("scn_map", slideDown(300ms)); });
}

void BagScene::fillScreen(TuiObject& lone) const {
    const Rect visible = display.screen.visibleRect();
    const Rect drawn = lone.contentBounds();
    if (drawn.isEmpty()) return;
    const Point centre = lone.localToContent();
    const double across = (visible.width - 2 * SIDE_ROOM) / drawn.width;
    // The ribbon reaches further up than the panel down, and the grid stays centred.
    const double reach = std::max(centre.y - drawn.y, drawn.bottom() - centre.y);
    const double down = (visible.height / 2 - TOP_ROOM) / reach;
    lone.setScale(std::clamp(std::min(across, down), 1.0, LARGEST_GRID_SCALE));
}

}  // namespace velmora
