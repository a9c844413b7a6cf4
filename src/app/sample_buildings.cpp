/*
 * Prepares the saved game for samples that need a building on the home land or quiet NPCs. Both
 * functions write only to the stored progress, so they have to run before the hub that should show
 * the result is made. putBuilding also returns the record that it stored, so that an overlay
 * opened with it agrees with the land.
 */
#include "app/sample_buildings.h"

#include "map/script_interpreter.h"

namespace velmora {

namespace {

constexpr std::string_view HOME_LAND = "mushroom_land";

// Idle and produced buildings get 0, as does a producing one without a first production. With a
// start of 1000, a duration of 300 ends at 1300.
Epoch durationOf(const Tables& tables, const BuildingDefinition& building, CellState state) {
    if (state == MAPCELLSTATE_BUILDING) return building.build_cost.duration;
    const ProductionDefinition* production = tables.productionOf(building.id, 1);
    return state == MAPCELLSTATE_PRODUCING && production ? production->duration : 0;
}

}  // namespace

BuildingOverlayParams putBuilding(const Services& services, CellPos cell, const std::string& buildId,
                                  CellState state) {
    GameManager& mgr_game = services.mgr_game;
    const BuildingDefinition& building = mgr_game.tables.buildingData.at(buildId);
    const MapItemRecord record{.buildId = buildId,
                               .state = state,
                               .begintime = services.now(),
                               .endtime = services.now() + durationOf(mgr_game.tables, building, state)};

    const auto batch = mgr_game.batch();
    // The land is stored as a whole, so its records are read, one cell is replaced and all are
    // written back; the other buildings stay.
    MapSettings records = mgr_game.buildings.getMapSettings(HOME_LAND);
    records[cellKey(cell)] = record;
    mgr_game.buildings.setMapSettings(HOME_LAND, records);
    mgr_game.set("map", HOME_LAND);
    return {building.build_terrain, record, cell};
}

void hushNpcs(const Services& services) {
    GameManager& mgr_game = services.mgr_game;
    for (const auto& [number, step] : mgr_game.tables.npcData) {
        const std::string progress = "npc_" + step.npc;
        const bool speaksUp = std::ranges::find(step.trigger, phase::ON_UPDATE) != step.trigger.end();
        // Only an NPC standing at exactly this step moves. If the next step speaks up too, it is
        // passed when the loop comes to it later.
        if (speaksUp && mgr_game.getInt(progress) == number) mgr_game.set(progress, step.next_step);
    }
}

}  // namespace velmora
