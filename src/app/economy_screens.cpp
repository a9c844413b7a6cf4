#include "app/area_screens.h"
#include "app/sample_buildings.h"
#include "app/sample_stock.h"
#include "app/screen_list.h"
#include "screens/economy/pop_build.h"
#include "screens/economy/pop_build_detail.h"
#include "screens/economy/pop_build_detail_productselect.h"
#include "screens/economy/pop_build_production.h"
#include "screens/economy/pop_build_sporeling_production.h"
#include "screens/economy/pop_museum.h"
#include "screens/economy/pop_waterupgrade.h"
#include "screens/economy/scn_achievement.h"
#include "screens/economy/scn_appraisal.h"
#include "screens/economy/scn_goblin_exchange.h"
#include "screens/economy/scn_match_sporeling_succ.h"
#include "screens/economy/scn_match_succ.h"
#include "screens/economy/scn_museum.h"
#include "screens/economy/scn_research.h"

namespace velmora {

namespace {

constexpr CellPos FIRST_LORRY{4, 6};
/// The appraiser's second quest, and the goblin's swap that can be made again and again.
constexpr int SECOND_APPRAISAL = 17;
constexpr int GOBLIN_SWAP = 14;

/// Puts the building on the land, with what its next level costs.
BuildingOverlayParams readyToUpgrade(const Services& services, CellPos cell, const std::string& buildId) {
    const Table<BuildingDefinition>& buildingData = services.mgr_game.tables.buildingData;
    const BuildingDefinition& building = buildingData.at(buildId);
    topUp(services.mgr_game, "coin", buildingData.at(building.upgraded_building).build_cost.coin.value_or(0));
    for (const auto& [itemId, amount] : building.upgrade_items) {
        topUp(services.mgr_game, itemId, amount);
    }
    return putBuilding(services, cell, buildId);
}

std::any grownWood(const Services& services) {
    return putBuilding(services, HOME_BASE, "magicwood_4");
}

std::any woodWithItsNeeds(const Services& services) {
    putBuilding(services, FIRST_LORRY, "lorry_3");
    putBuilding(services, HOME_PLOT, "breed_3");
    return readyToUpgrade(services, HOME_BASE, "magicwood_5");
}

std::any loadedLorry(const Services& services) {
    topUp(services.mgr_game, "mushroom", 60);
    return readyToUpgrade(services, FIRST_LORRY, "lorry_2");
}

std::any automat(const Services& services) {
    return readyToUpgrade(services, HOME_PLOT, "automat_3");
}

std::any coinsForWater(const Services& services) {
    GameManager& mgr_game = services.mgr_game;
    topUp(mgr_game, "coin", mgr_game.tables.waterLevel(mgr_game.getInt("water_level")).coins);
    return {};
}

/// The last board of the building's first production, played out.
MatchRec lastBoard(const Services& services, CellPos cell, const std::string& buildId) {
    putBuilding(services, cell, buildId);
    const ProductionDefinition& production = *services.mgr_game.tables.productionOf(buildId, 1);
    MatchRec board = services.mgr_game.getMatchRec(production.match_game.back()).value();
    board.productionId = production.id;
    board.x = cell.x;
    board.y = cell.y;
    return board;
}

/// The lorry's last board, which has two goals.
std::any wonBoard(const Services& services) {
    return lastBoard(services, FIRST_LORRY, "lorry_1");
}

/// Three of the first mushrooms, which the first pool takes.
const IdList SAMPLE_MUSHROOMS{"mushroom_1_2", "mushroom_1_4", "mushroom_1_6"};

/// A sporeling made of the sample mushrooms, as a board may leave it.
void storeSporeling(const Services& services) {
    Sporeling& sporeling = services.mgr_game.sporeling;
    if (sporeling.get()) return;
    PipeTable stats = sporeling.sumProperties(SAMPLE_MUSHROOMS);
    for (const Stat stat : TILE_STATS) {
        stats.set(statName(stat), stats[statName(stat)].toNumber() + 5);
    }
    sporeling.create(stats, SAMPLE_MUSHROOMS);
}

/// An idle pool with mushrooms and coins for it; once a sporeling is stored, the pool that holds it.
std::any spawningPool(const Services& services) {
    if (services.mgr_game.sporeling.get()) {
        return putBuilding(services, HOME_PLOT, "spawningpool_1", MAPCELLSTATE_PRODUCED);
    }
    for (const std::string& mushroom : SAMPLE_MUSHROOMS) {
        topUp(services.mgr_game, mushroom, 2);
    }
    topUp(services.mgr_game, "mushroom_2_1", 1);
    topUp(services.mgr_game, "coin", 200);
    return putBuilding(services, HOME_PLOT, "spawningpool_1");
}

/// The pool's board, with what the mushrooms and the tiles gave.
std::any grownSporeling(const Services& services) {
    MatchRec board = lastBoard(services, HOME_PLOT, "spawningpool_1");
    board.mushrooms = SAMPLE_MUSHROOMS;
    board.properties = services.mgr_game.sporeling.sumProperties(SAMPLE_MUSHROOMS);
    board.properties.set("str", board.properties["str"].toNumber() + 9);
    board.properties.set("ord", 6);
    return board;
}

/// Some achievements done, one of them paid, and others on the way.
std::any achievementsUnderWay(const Services& services) {
    services.mgr_game.set("achievement", "wild_1:10|build_1:3|build_2:4|water_1:20|");
    services.mgr_game.achievements.initAchievement();
    services.mgr_game.set("achievement_reward", "wild_1:1|");
    return {};
}

/// A museum with three halls, of which the highest has a mushroom on show and one to give.
std::any museumWithAGift(const Services& services) {
    topUp(services.mgr_game, "mushroom_3_1", 1);
    topUp(services.mgr_game, "mushroom_3_2", 1);
    services.mgr_game.set("museum", "mushroom_3_2:1|");
    return MuseumParams{3};
}

/// The NPC at the step that offers this quest, and what the step hands to its screen.
TradeParams questAt(const Services& services, int stepId) {
    const NpcStep& step = services.mgr_game.tables.npcData.at(stepId);
    services.mgr_game.set("npc_" + step.npc, stepId);
    return {QuestData::parse(QuestData::describe(step))};
}

std::any mysteryCaps(const Services& services) {
    TradeParams params = questAt(services, SECOND_APPRAISAL);
    topUp(services.mgr_game, params.questData._request.front(), 2);
    return params;
}

/// All but two of the goblin's list, so that both kinds of mark show.
std::any mostOfTheGoblinsList(const Services& services) {
    TradeParams params = questAt(services, GOBLIN_SWAP);
    const IdList& request = params.questData._request;
    for (std::size_t index = 0; index < request.size(); ++index) {
        if (index != 3 && index + 1 != request.size()) topUp(services.mgr_game, request[index], 1);
    }
    return params;
}

}  // namespace

void addEconomyScreens(ScreenList& list) {
    list.overlay<BuildListOverlay>("pop_build", "scn_map", grownWood);
    list.overlay<BuildDetailOverlay>("pop_build_detail", "scn_map", woodWithItsNeeds);
    list.overlay<ProductionOverlay>("pop_build_production", "scn_map", loadedLorry);
    list.overlay<ProductSelectOverlay>("pop_build_detail_productselect", "scn_map", automat);
    list.overlay<WaterUpgradeOverlay>("pop_waterupgrade", "scn_map", coinsForWater);
    list.overlay<SporelingPoolOverlay>("pop_build_sporeling_production", "scn_map", spawningPool);
    list.panel("pop_properties_manual", "scn_map", [](const Services& services) {
        services.scenes.current()->add<PropertiesManual>(services.widgets);
    });
    list.panel("pop_skill_manual", "scn_map", [](const Services& services) {
        storeSporeling(services);
        const Tables& tables = services.mgr_game.tables;
        services.scenes.current()->add<SkillManual>(
            services.widgets, skillsOf(tables.itemsData, tables.skillData, SAMPLE_MUSHROOMS));
    });
    list.scene<MatchSuccessScene>("scn_match_succ", wonBoard);
    list.scene<SporelingSuccessScene>("scn_match_sporeling_succ", grownSporeling);
    list.scene<ResearchScene>("scn_research");
    list.scene<AchievementScene>("scn_achievement", achievementsUnderWay);
    list.overlay<MuseumOverlay>("pop_museum", "scn_map", museumWithAGift);
    list.scene<MuseumScene>("scn_museum", museumWithAGift);
    list.scene<AppraisalScene>("scn_appraisal", mysteryCaps);
    list.scene<GoblinExchangeScene>("scn_goblin_exchange", mostOfTheGoblinsList);
}

}  // namespace velmora
