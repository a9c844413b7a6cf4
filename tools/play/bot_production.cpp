// What the bot does on the hub: gathering and producing.
#include <nlohmann/json.hpp>

#include "app/sample_buildings.h"
#include "drive/game_state.h"
#include "map/obj_map.h"
#include "play/bot.h"
#include "play/bot_plan.h"
#include "screens/hub/scn_map.h"

namespace velmora {

using namespace bot_plan;

// The hub.

bool Bot::collect() {
    if (sight.scene() != "scn_map" || !landTakesTouches()) return false;
    const auto [held, limit] = sight.mushrooms();
    for (const SeenCell& cell : sight.cells()) {
        if (cell.buildId.empty() || kindOf(cell.buildId) == "spawningpool") continue;
        const bool full = limit > 0 && held >= limit;
        const bool isWood = cell.terrain == "base";
        if (cell.state == MAPCELLSTATE_BUILD_FINISHED ||
            (cell.state == MAPCELLSTATE_PRODUCED && !(isWood && full))) {
            // A store that is full leaves the harvest where it is, so it waits for room.
            if (recentlyTried(fmt::format("collect {} {}", cellKey(cell.cell), cell.buildId), PHONE_DOWN))
                continue;
            line.note(fmt::format("tapping {} at {}, state {}", cell.buildId, cellKey(cell.cell),
                                  static_cast<int>(cell.state)));
            if (!tapCell(cell.cell)) continue;
            clearInterruptions();
            if (!sight.overlay().empty() && sight.shows("btnClose")) press("btnClose");
            noteBuildings();
            return true;
        }
    }
    return false;
}

bool Bot::hasRoomFor(const std::string& style) const {
    if (style == "mushroom")
        return sight.mushrooms().second <= 0 || sight.mushrooms().first < sight.mushrooms().second;
    if (style == "rare_mushroom") return sight.count("rare_mushroom") < sight.count("rare_mushroom_max");
    return true;
}

bool Bot::pickWild() {
    if (sight.scene() != "scn_map") return false;
    for (const SeenCell& cell : sight.cells()) {
        if (!cell.buildId.starts_with("wildmushroom") || cell.state != MAPCELLSTATE_IDLE) continue;
        // Each kind fills its own store: mushrooms, rare mushrooms or coins.
        const ProductionDefinition* gives = driver().app.mgr_game.tables.productionOf(cell.buildId, 1);
        if (gives && gives->product && !hasRoomFor(gives->product->style)) continue;
        if (out.contains(sight.land() + cellKey(cell.cell))) continue;
        if (recentlyTried("pick " + sight.land() + cellKey(cell.cell), PHONE_DOWN) || !tapCell(cell.cell))
            continue;
        line.reach("first wild mushroom");
        return true;
    }
    return false;
}

bool Bot::water() {
    if (sight.scene() != "scn_map" || !sight.shows("btnWater")) return false;
    const auto wood = sight.cell(HOME_BASE);
    const auto [held, limit] = sight.mushrooms();
    if (!wood || wood->state != MAPCELLSTATE_PRODUCING || (limit > 0 && held >= limit)) return false;
    if (sight.land() != HOME) return false;
    for (int tap = 0; tap < MOST_WATERING; ++tap) {
        driver().tap("btnWater");
        driver().wait(100ms);
        const auto now = sight.cell(HOME_BASE);
        if (!now || now->state != MAPCELLSTATE_PRODUCING) break;
    }
    settle();
    line.reach("first watering");
    return true;
}

bool Bot::affords(const ProductionDefinition& production) const {
    if (!production.material) return true;
    const std::string& style = production.material->style;
    const Amount needed = production.material->amount;
    if (style == "mushroom") return sight.mushrooms().first >= needed;
    if (style == "coin") return sight.coins() >= needed;
    if (style == "rare_mushroom") return sight.count("rare_mushroom") >= needed;
    // What the plan's next upgrades ask for is kept for them.
    const auto kept = reserve.find(style);
    return sight.held(style) - (kept == reserve.end() ? 0 : kept->second) >= needed;
}

std::optional<int> Bot::choosePage(const std::string& buildId) {
    const Tables& tables = driver().app.mgr_game.tables;
    const BuildingDefinition* building = tables.buildingData.find(buildId);
    if (!building) return std::nullopt;
    const std::string kind = kindOf(buildId);
    std::optional<int> best;
    Amount fewest = std::numeric_limits<Amount>::max();
    for (int page = 1; page <= static_cast<int>(building->production.size()); ++page) {
        const ProductionDefinition* production = tables.productionOf(buildId, page);
        if (!production || production->id == ProductionDefinition::HALT || !affords(*production)) continue;
        // Rare mushrooms make the high spores; a delivery gets them only when their store is full.
        const bool takesRare = production->material && production->material->style == "rare_mushroom";
        if (kind == "lorry" && takesRare && hasRoomFor("rare_mushroom")) continue;
        if (kind == "breed" || kind == "sporemachine") {
            const Amount wanted = wantOf(kind, *production);
            if (wanted < fewest || (wanted == fewest && chance.unit() < 0.5)) {
                fewest = wanted;
                best = page;
            }
        } else if (kind == "automat") {
            if (production->id.starts_with("vend")) best = page;
        } else {
            best = page;  // The later pages pay best.
        }
    }
    return best;
}

Amount Bot::wantOf(const std::string& kind, const ProductionDefinition& production) const {
    if (!production.product) return 0;
    const std::string& product = production.product->style;
    // What the plan's next upgrade still lacks comes before everything else.
    const auto kept = reserve.find(product);
    if (kept != reserve.end() && sight.held(product) < kept->second) return FIRST_OF_ALL;
    const ItemDefinition* item = driver().app.mgr_game.tables.itemsData.find(product);
    const Amount level = item ? item->level : 0;
    const Amount has = sight.held(product);
    // Spores go by their level, as the higher ones are the scarce ones, until there are plenty. Mushrooms
    // go by level too, for the strongest sporeling, and within it by what the bag holds least of, so that
    // the pool and Grub find different kinds.
    if (kind == "sporemachine") return has < PLENTY_OF_SPORES ? -level : has;
    return -level * LEVEL_WEIGHT + std::min(has, LEVEL_WEIGHT - 1);
}

bool Bot::produce() {
    if (sight.scene() != "scn_map" || !landTakesTouches()) return false;
    keepForPlan();
    for (const SeenCell& cell : sight.cells()) {
        if (!PRODUCERS.contains(kindOf(cell.buildId)) || cell.state != MAPCELLSTATE_IDLE) continue;
        // A Lorry or a Nursery at work cannot be opened, so one that the plan can raise now waits for it.
        if (awaitsUpgrade(cell)) continue;
        if (recentlyTried(sight.land() + cellKey(cell.cell), RETRY_AFTER)) continue;
        if (startProduction(cell)) return true;
    }
    return switchMachines();
}

void Bot::keepForPlan() {
    // The guide's first sporeling comes first; then the plan's next upgrades on each land get what they ask
    // for, the other land's as they were last seen.
    std::map<std::string, Amount>& kept = reserveOn[sight.land()];
    kept.clear();
    for (const auto& [buildId, building] : line.reached("first sporeling stands") ? openSteps() : Steps()) {
        const BuildingDefinition* now =
            building ? driver().app.mgr_game.tables.buildingData.find(building->buildId) : nullptr;
        if (!now) continue;
        for (const NamedAmount& item : now->upgrade_items)
            kept[item.id] = std::max(kept[item.id], item.amount);
    }
    reserve.clear();
    for (const auto& [land, items] : reserveOn) {
        for (const auto& [id, amount] : items)
            reserve[id] = std::max(reserve[id], amount);
    }
}

bool Bot::startProduction(const SeenCell& building) {
    const auto page = choosePage(building.buildId);
    if (!page || !tapCell(building.cell)) return false;
    const std::string overlay = sight.overlay();
    if (overlay == "pop_build_detail_productselect") return selectProduct(building, *page);
    if (overlay != "pop_build_production") {
        line.note(fmt::format("{} opened '{}'", building.buildId, overlay));
        clearInterruptions();
        return true;
    }
    for (int turn = 0; turn < MOST_PAGES && sight.shows("lblPages"); ++turn) {
        if (sight.number("lblPages") == page) break;
        press("btnNextProduction");
    }
    const ProductionDefinition* production =
        driver().app.mgr_game.tables.productionOf(building.buildId, *page);
    boardFor = production ? production->id : "";
    if (sight.shows("btnProduct") && sight.isEnabled("btnProduct")) {
        press("btnProduct");
    } else if (sight.shows("btnProduce")) {
        press("btnProduce");
    }
    if (reaches("scn_match3", 3s)) {
        line.note(
            fmt::format("{} at {}: a board for {}", building.buildId, cellKey(building.cell), boardFor));
        line.reach("first board");
        return true;
    }
    line.note(fmt::format("{} at {}: {} did not start", building.buildId, cellKey(building.cell), boardFor));
    boardFor.clear();
    if (!sight.overlay().empty() && sight.shows("btnClose")) press("btnClose");
    return true;
}

bool Bot::selectProduct(const SeenCell& building, int page) {
    // The machine's tiles are drawn from the last product to the first, and closing starts the one chosen.
    const int tiles = static_cast<int>(driver().elements("btnProduct").size());
    if (page >= 1 && page <= tiles) press("btnProduct", tiles + 1 - page);
    const ProductionDefinition* production =
        driver().app.mgr_game.tables.productionOf(building.buildId, page);
    line.note(fmt::format("{} at {} set to {}", building.buildId, cellKey(building.cell),
                          production ? production->id : "?"));
    if (sight.shows("btnClose")) press("btnClose");
    return true;
}

bool Bot::switchMachines() {
    for (const SeenCell& cell : sight.cells()) {
        const std::string kind = kindOf(cell.buildId);
        if ((kind != "sporemachine" && kind != "automat") || cell.state != MAPCELLSTATE_PRODUCING) continue;
        if (recentlyTried("switch " + sight.land() + cellKey(cell.cell), RETRY_AFTER)) continue;
        const auto page = choosePage(cell.buildId);
        // The overlay shows which product runs.
        const MapItemRecord running =
            driver().app.mgr_game.buildings.getMapSettings(sight.land())[cellKey(cell.cell)];
        if (!page || *page == running.product || !tapCell(cell.cell)) continue;
        if (sight.overlay() == "pop_build_detail_productselect") return selectProduct(cell, *page);
        clearInterruptions();
        return true;
    }
    return false;
}

}  // namespace velmora
