// How the hub answers its map.
#include "screens/hub/building_routes.h"
#include "screens/hub/scn_map.h"

namespace velmora {

// The placement hears of every selection and ignores it unless a building is being placed, so
// nothing is checked here. Land must be set by now: create fills it before the map's first render,
// and destroy resets it only after the map is cleared.
void MapScene::onSelected(CellPos cell, const MapItemRecord* mapRec) {
    land->placement.choose(cell);
    land->selected.select(cell, mapRec);
}

void MapScene::onShowBuildingDetail(const BuildingTap& tap) {
    // A wild mushroom arrives as a building tap too, but is gathered on the spot instead of
    // opening an overlay.
    if (isWildMushroom(tap.mapRec.buildId)) {
        land->wildMushrooms.gather(tap.cell);
    } else {
        useBuilding(*this, {tap.terrain, tap.mapRec, tap.cell});
    }
}

TuiObject* MapScene::createMapCellStateLayer(Group& parent, const std::string& tui) {
    return mgr_tui.loadtui(parent, tui, handler());
}

void MapScene::onConsume(const GoodsMoved& material) {
    land->counters.showConsumed(material);
}

void MapScene::onGain(const GoodsMoved& product, Amount total) {
    land->counters.gain(product, total);
}

void MapScene::onAddParticle(const std::string& particle, CellPos cell, Point offset) {
    land->particles.addParticle(particle, cell, offset);
}

void MapScene::onRemoveParticle(CellPos cell) {
    land->particles.removeParticle(cell);
}

// The quest travels as TradeParams, the type that TradeScene::setUp reads.
void MapScene::onShowAppraisal(const QuestData& questData) {
    scenes.go("scn_appraisal", fade(300ms), TradeParams{questData});
}

void MapScene::onShowGoblinExchange(const QuestData& questData) {
    scenes.go("scn_goblin_exchange", fade(300ms), TradeParams{questData});
}

void MapScene::onShowArena() {
    enterArena(*this);
}

}  // namespace velmora
