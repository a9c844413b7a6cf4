/*
 * Tracks the tapped cell and sells its remaining wait for gems. select() notes the cell and fills
 * the name card, while updateProgress() turns the time left into an offer of cell, state and
 * price. finish() acts on that stored offer instead of working out a new price, so
 * updateProgress() has to run after a selection before the finish button does anything.
 */
#include "screens/hub/selected_building.h"

#include <fmt/format.h>

#include <utility>

#include "core/tinyutils_text.h"
#include "map/obj_map.h"
#include "screens/hub/building_routes.h"

namespace velmora {

namespace {

/// A wait as short as this is not worth a gem.
constexpr Epoch UNSOLD_SECONDS = 5;
constexpr Epoch SECONDS_PER_GEM = 120;

}  // namespace

SelectedBuilding::SelectedBuilding(Controls& screen, MapObject& map, HubCounters& counters)
    : screen(screen),
      map(map),
      counters(counters),
      layerDetail(screen.group("layerDetail")),
      layerBuildProgress(screen.group("layerBuildProgress")),
      lblTimeleft(layerBuildProgress.label("lblTimeleft")),
      lblGemAmount(layerBuildProgress.label("lblGemAmount")) {
    screen.on("btnDetail", [this] { openDetail(); });
    screen.on("btnFinish", [this] { finish(); });
}

void SelectedBuilding::select(CellPos cell, const MapItemRecord* mapRec) {
    currentSelected = mapRec ? std::optional(cell) : std::nullopt;
    const BuildingDefinition* building = map.buildings.definitionAt(cell);
    // A wild mushroom has a building definition too, but gets no name card.
    layerDetail.isVisible = building && !isWildMushroom(building->id);
    if (layerDetail.isVisible) showDetail(*building);
}

void SelectedBuilding::showDetail(const BuildingDefinition& building) {
    TuiButton& detail = layerDetail.button("btnDetail");
    detail.setEnabled(false);
    detail.setEnabledAni(true);

    TuiObject& icon = layerDetail.group("layerIcon");
    icon.removeChildren();
    screen.sprites.newMapCellLayer(icon, building.mapcell().layer1);
    layerDetail.label("lblName").setText(buildingName(screen, building.id));
}

void SelectedBuilding::openDetail() const {
    const std::optional<CellPos> cell = map.selection.selectedPos();
    if (const MapItemRecord* record = cell ? map.buildings.recordAt(*cell) : nullptr) {
        enterDetail(screen, {map.scripts.terrainAt(*cell), *record, *cell});
    }
}

/// 0 unless the cell's building is under construction or producing.
Epoch SelectedBuilding::secondsLeft(CellPos cell) const {
    const MapItemRecord* record = map.buildings.recordAt(cell);
    const bool waits =
        record && (record->state == MAPCELLSTATE_BUILDING || record->state == MAPCELLSTATE_PRODUCING);
    // Goes negative once endtime has passed, so callers must compare it with a limit and not with
    // zero alone.
    return waits ? record->endtime - screen.now() : 0;
}

void SelectedBuilding::updateProgress() {
    const Epoch left = currentSelected ? secondsLeft(*currentSelected) : 0;
    // With exactly 5 seconds left the card is hidden and the offer stays empty, which also disarms
    // finish().
    layerBuildProgress.isVisible = left > UNSOLD_SECONDS;
    offer.reset();
    if (!layerBuildProgress.isVisible) return;

    // Whole gems are rounded down, with a floor of one: 300 seconds cost 300 / 120 = 2 gems, and 6
    // seconds cost 1.
    offer = Offer{.cell = *currentSelected,
                  .state = map.buildings.recordAt(*currentSelected)->state,
                  .gemAmount = std::max<Amount>(1, left / SECONDS_PER_GEM)};
    lblTimeleft.setText(tinyutils::getTimeStringBySec(static_cast<double>(left)));
    lblGemAmount.setText(fmt::format("x{}", offer->gemAmount));
}

void SelectedBuilding::finish() {
    // The card is as old as the last update: the wait may be over, or an earlier tap may have ended it.
    if (!offer || secondsLeft(offer->cell) <= 0) return;
    GameManager& mgr_game = screen.mgr_game;
    if (mgr_game.getInt("gem") < offer->gemAmount) {
        screen.effects.showtip("tip.no_enough_gem");
        return;
    }

    // Emptying the offer before the cell changes makes a second tap stop at the check above until
    // updateProgress() makes a new offer, so one wait is not paid for twice.
    const Offer taken = *std::exchange(offer, std::nullopt);
    const auto batch = mgr_game.batch();
    // An offer is made only for a cell that is under construction or producing, so the other
    // branch means producing.
    map.buildings.changeCellState(taken.cell, taken.state == MAPCELLSTATE_BUILDING
                                                  ? MAPCELLSTATE_BUILD_FINISHED
                                                  : MAPCELLSTATE_PRODUCED);
    mgr_game.add("gem", -taken.gemAmount);
    counters.updateHud();
}

}  // namespace velmora
