#include "screens/economy/pop_build_detail.h"

namespace velmora {

namespace {

/// The tech tree's button has a row of its own at the foot of the library's panel, below the card: outside
/// the panel it would lie over the hub's bars. It drops a little way into that row.
constexpr double TECH_TREE_ROW = 64;
constexpr double TECH_TREE_SLIDE = 12;

}  // namespace

void BuildDetailOverlay::create() {
    showBuilding("pop_build_detail.tui");
    on("btnTechTree", [this] {
        close();
        scenes.go("scn_research", fade(300ms));
    });

    // A shorter panel stays in the middle of the screen, and the tech tree's button keeps to its foot.
    const bool isLibrary = building.mapRec.buildId.starts_with("lib_");
    const double shortened = fitPanel(true, isLibrary ? TECH_TREE_ROW : 0);
    TuiObject& panel = element("pnl");
    panel.placeAt({panel.x, panel.y + shortened / 2});
    TuiObject& techTree = element("layerTechTree");
    techTree.placeAt({techTree.x, techTree.y - shortened});
    techTree.isVisible = isLibrary;
    techTree.alpha = 0;
    techTree.y = techTree.orgY - TECH_TREE_SLIDE;
}

void BuildDetailOverlay::show(Phase phase) {
    BuildingOverlay::show(phase);
    TuiObject& techTree = element("layerTechTree");
    if (phase != Phase::Did || !techTree.isVisible) return;
    techTree.alpha = 1;
    techTree.tween({.time = 100ms, .y = techTree.orgY});
}

}  // namespace velmora
