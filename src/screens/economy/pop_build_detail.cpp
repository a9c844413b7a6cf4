#include "screens/economy/pop_build_detail.h"

namespace velmora {

namespace {

/// The tech tree's button comes out from behind the panel.
constexpr double TECH_TREE_SLIDE = 50;

}  // namespace

void BuildDetailOverlay::create() {
    showBuilding("pop_build_detail.tui");
    on("btnTechTree", [this] {
        close();
        scenes.go("scn_research", fade(300ms));
    });

    // A shorter panel stays in the middle of the screen, and the tech tree's button keeps to its bottom edge.
    const double shortened = fitPanel(true);
    TuiObject& panel = element("pnl");
    panel.placeAt({panel.x, panel.y + shortened / 2});
    TuiObject& techTree = element("layerTechTree");
    techTree.placeAt({techTree.x, techTree.y - shortened});
    techTree.isVisible = building.mapRec.buildId.starts_with("lib_");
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
