/*
 * Saves the order for a won run as a small table and turns it back into entry parameters later, if
 * the building can still take it.
 */
#include "screens/won_run.h"

#include "game/mgr_game.h"

namespace velmora {

namespace {

constexpr std::string_view WON_RUN = "won_run";

}  // namespace

void keepWonRun(GameManager& mgr_game, const MapEntryParams& order) {
    PipeTable run;
    run.set("map", mgr_game.getString("map"));
    run.set("x", order.cell.x);
    run.set("y", order.cell.y);
    // An order without a production is kept as production 1.
    run.set("product", order.productionIdx.value_or(1));
    mgr_game.properties.setTable(WON_RUN, run);
}

MapEntryParams takeWonRun(GameManager& mgr_game) {
    const PipeTable run = mgr_game.properties.getTable(WON_RUN);
    const std::string map = mgr_game.getString("map");
    // An order for another land stays in the save until the player is on that land.
    if (run["map"].text() != map) return {};
    // Cleared before the building is checked, so an order that no longer fits is dropped and not
    // tried again.
    mgr_game.set(WON_RUN, "");

    const CellPos cell{run["x"].toInt(), run["y"].toInt()};
    const int product = run["product"].toInt();
    const MapItemRecord record = mgr_game.buildings.getMapSettings(map)[cellKey(cell)];
    if (record.state != MAPCELLSTATE_IDLE || !mgr_game.tables.productionOf(record.buildId, product)) {
        return {};
    }
    return MapEntryParams{
        .nextAction = MapEntryParams::Action::ChangeState, .cell = cell, .productionIdx = product};
}

}  // namespace velmora
