#include "app/sample_buildings.h"

namespace velmora {

namespace {

constexpr std::string_view HOME = "mushroom_land";
/// The map cell of a plot's bare soil.
constexpr int SOIL = 3;
constexpr CellPos FIRST_PLOT{4, 6};

CellPos placeFor(const GameManager& mgr_game, const MapSettings& records, const std::string& buildId) {
    for (const auto& [key, record] : records) {
        const bool sameKind = BuildId::parse(record.buildId).base == BuildId::parse(buildId).base;
        if (sameKind) return parseCellKey(key).value_or(FIRST_PLOT);
    }
    const MapFile land = mgr_game.loadMap(HOME).value_or(MapFile());
    for (int y = 1; y <= land.height; ++y) {
        for (int x = 1; x <= land.width; ++x) {
            if (land.cellAt({x, y})->terrain == SOIL && !records.contains(cellKey({x, y}))) return {x, y};
        }
    }
    return FIRST_PLOT;
}

}  // namespace

BuildingOverlayParams sampleBuilding(const Services& services, const std::string& buildId, CellState state) {
    GameManager& mgr_game = services.mgr_game;
    MapSettings records = mgr_game.buildings.getMapSettings(HOME);
    const BuildingOverlayParams params{.terrain = mgr_game.tables.buildingData.at(buildId).build_terrain,
                                       .mapRec = {.buildId = buildId, .state = state},
                                       .cell = placeFor(mgr_game, records, buildId)};
    records[cellKey(params.cell)] = params.mapRec;
    mgr_game.set("map", HOME);
    mgr_game.buildings.setMapSettings(HOME, records);
    return params;
}

void sampleStock(const Services& services, const std::string& id, Amount amount) {
    GameManager& mgr_game = services.mgr_game;
    const Amount lacking = amount - mgr_game.bag.getItemAmount(id);
    if (lacking <= 0) return;
    if (mgr_game.properties.isDeclared(id)) {
        mgr_game.add(id, lacking);
    } else {
        mgr_game.bag.addItemToBag(Bag::ANY_SLOT, id, lacking);
    }
}

}  // namespace velmora
