#include "screens/economy/pop_build_detail.h"

namespace velmora {

namespace {

/// The tech tree's button drops into the row that a library, which has no next level, leaves free at the
/// foot of its panel. It stays within the panel, so as not to lie over the hub's bars below.
constexpr double TECH_TREE_SLIDE = 12;

}  // namespace

void BuildDetailOverlay::create() {
    showBuilding("pop_build_detail.tui");
    on("btnTechTree", [this] {
        close();
        scenes.go("scn_research", fade(300ms));
    });

    TuiObject& techTree = element("layerTechTree");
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
