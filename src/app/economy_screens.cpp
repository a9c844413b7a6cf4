#include "app/area_screens.h"
#include "app/sample_buildings.h"
#include "app/screen_list.h"
#include "screens/economy/pop_build.h"
#include "screens/economy/pop_build_detail.h"
#include "screens/economy/pop_build_detail_productselect.h"
#include "screens/economy/pop_build_production.h"
#include "screens/economy/pop_waterupgrade.h"
#include "screens/economy/scn_match_succ.h"
#include "screens/economy/scn_research.h"

namespace velmora {

namespace {

/// Puts the building on the land, with what its next level costs.
BuildingOverlayParams readyToUpgrade(const Services& services, const std::string& buildId) {
    const Table<BuildingDefinition>& buildingData = services.mgr_game.tables.buildingData;
    const BuildingDefinition& building = buildingData.at(buildId);
    sampleStock(services, "coin", buildingData.at(building.upgraded_building).build_cost.coin.value_or(0));
    for (const auto& [itemId, amount] : building.upgrade_items) {
        sampleStock(services, itemId, amount);
    }
    return sampleBuilding(services, buildId);
}

std::any grownWood(const Services& services) {
    return readyToUpgrade(services, "magicwood_4");
}

std::any loadedLorry(const Services& services) {
    sampleStock(services, "mushroom", 60);
    return readyToUpgrade(services, "lorry_2");
}

std::any automat(const Services& services) {
    return readyToUpgrade(services, "automat_3");
}

std::any coinsForWater(const Services& services) {
    GameManager& mgr_game = services.mgr_game;
    sampleStock(services, "coin", mgr_game.tables.waterLevel(mgr_game.getInt("water_level")).coins);
    return {};
}

/// The lorry's last board, which has two goals.
std::any wonBoard(const Services& services) {
    const CellPos lorry = sampleBuilding(services, "lorry_1").cell;
    const ProductionDefinition& production = services.mgr_game.tables.productionData.at("deliver_1");
    MatchRec board = services.mgr_game.getMatchRec(production.match_game.back()).value();
    board.productionId = production.id;
    board.x = lorry.x;
    board.y = lorry.y;
    return board;
}

}  // namespace

void addEconomyScreens(ScreenList& list) {
    list.overlay<BuildListOverlay>("pop_build", "scn_map", grownWood);
    list.overlay<BuildDetailOverlay>("pop_build_detail", "scn_map", grownWood);
    list.overlay<ProductionOverlay>("pop_build_production", "scn_map", loadedLorry);
    list.overlay<ProductSelectOverlay>("pop_build_detail_productselect", "scn_map", automat);
    list.overlay<WaterUpgradeOverlay>("pop_waterupgrade", "scn_map", coinsForWater);
    list.scene<MatchSuccessScene>("scn_match_succ", wonBoard);
    list.scene<ResearchScene>("scn_research");
}

}  // namespace velmora
