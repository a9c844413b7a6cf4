/*
 * Runs the placing of a building as a small state machine. startABuild sets nextBuild, choose sets
 * nextBuildCell and lays a preview, and confirm builds and pays once both are set. Cancelling,
 * confirming and starting anew all go through normalMode, which clears both and removes the
 * preview. An upgrade has no place to choose and is carried out at once.
 */
#include "screens/hub/building_placement.h"

#include "map/obj_map.h"

namespace velmora {

namespace {

constexpr double PREVIEW_ALPHA = 0.5;

}  // namespace

BuildingPlacement::BuildingPlacement(Controls& screen, MapObject& map, HubCounters& counters)
    : screen(screen), map(map), counters(counters) {
    screen.on("btnOK", [this] { confirm(); });
    screen.on("btnCancel", [this] {
        if (nextBuild) normalMode();
    });
    normalMode();
}

void BuildingPlacement::startABuild(const std::string& buildId) {
    // Ends a placement that is still under way, so that its cell and preview do not carry over. An
    // unknown id then simply leaves the hub in the normal mode.
    normalMode();
    nextBuild = screen.mgr_game.tables.buildingData.find(buildId);
    if (!nextBuild) return;

    selectMode(nextBuild->build_terrain);
    screen.element("layerHint").isVisible = true;
    screen.label("lblHint").setText(screen.mgr_lang.getString("text.select_place_to_build"));
    // The order matters: this disables every button of the layout, and only then is Cancel given
    // back. The OK button follows in choose, once there is a cell to confirm.
    enableButtons(false);
    screen.button("btnCancel").setEnabledAni(true);
}

void BuildingPlacement::selectMode(const std::string& terrain) {
    screen.element("btnBuild").isVisible = false;
    screen.element("layerDetail").isVisible = false;
    screen.element("btnCancel").isVisible = true;
    map.selection.enterSelectMode(terrain);
    map.selection.hideSelected();
}

void BuildingPlacement::normalMode() {
    nextBuild = nullptr;
    nextBuildCell.reset();
    screen.element("btnBuild").isVisible = true;
    for (const std::string_view id : {"btnCancel", "layerDetail", "btnOK", "layerHint"}) {
        screen.element(id).isVisible = false;
    }
    enableButtons(true);
    map.selection.exitSelectMode();
    tmpBuild.remove();
}

void BuildingPlacement::enableButtons(bool enable) {
    screen.layout->forEachButton([enable](TuiButton& button) { button.setEnabledAni(enable); });
}

void BuildingPlacement::choose(CellPos cell) {
    // The other cells become unselectable only with the next drawing pass.
    if (!nextBuild || map.scripts.terrainAt(cell) != nextBuild->build_terrain) return;
    nextBuildCell = cell;
    TuiButton& ok = screen.button("btnOK");
    ok.isVisible = true;
    ok.setEnabledAni(true);

    // Another tap on a fitting cell moves the preview, so the one on the last cell goes first.
    tmpBuild.remove();
    tmpBuild = screen.sprites.newMapCellLayer(map.renderer.attachmentsOf(cell), nextBuild->mapcell().layer1,
                                              Terrain::Without);
    tmpBuild->alpha = PREVIEW_ALPHA;
    tmpBuild->setScale(MAPCELL_SCALE);
}

void BuildingPlacement::confirm() {
    if (!nextBuild || !nextBuildCell) return;
    // Both are taken out before normalMode clears the members. The reference outlives that, as it
    // points to the definition and not to nextBuild.
    const BuildingDefinition& building = *nextBuild;
    const CellPos cell = *nextBuildCell;
    normalMode();

    const auto batch = screen.mgr_game.batch();
    map.buildings.newBuild(cell, building.id);
    counters.pay(building.build_cost, map.screenPositionOf(cell));
    screen.mgr_game.sum("build");
}

void BuildingPlacement::upgradeBuild(CellPos cell) {
    const auto batch = screen.mgr_game.batch();
    // The detail button also reaches a level that was never opened, whose reward would go with its record.
    const MapItemRecord* record = map.buildings.recordAt(cell);
    if (record && record->state == MAPCELLSTATE_BUILD_FINISHED) {
        map.scripts.runEventPhase(cell, phase::ON_SELECTED);
    }
    if (!map.buildings.upgradeBuild(cell)) return;
    // The definition is looked up after the upgrade, so the price is that of the building as it
    // now stands. A refused upgrade has returned above and costs nothing.
    counters.pay(map.buildings.definitionAt(cell)->build_cost, map.screenPositionOf(cell));
}

}  // namespace velmora
