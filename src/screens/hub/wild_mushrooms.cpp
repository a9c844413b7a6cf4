/*
 * Grows mushrooms on the shown land from a stored plan of a kind and a due time, and turns a
 * picked one into resources. grow() works across calls: one call stores a plan, and a later one
 * that finds it due places the mushrooms and clears it. Because the plan lives in the game's
 * properties under a key made from the map name, each land has its own.
 */
#include "screens/hub/wild_mushrooms.h"

#include "map/obj_map.h"

namespace velmora {

namespace {

/// Of one plan, however long the player has been away.
constexpr Epoch MOST_AT_ONCE = 5;

}  // namespace

WildMushrooms::WildMushrooms(const Services& services, MapObject& map, HubCounters& counters)
    : services(services),
      mgr_game(services.mgr_game),
      map(map),
      counters(counters),
      planProperty(map.mapName + "_resource_plan") {}

void WildMushrooms::grow() {
    const auto kinds = cst::WILDMUSHROOM_LIST.find(map.mapName);
    if (kinds == cst::WILDMUSHROOM_LIST.end() || kinds->second.empty()) return;

    const PipeTable plan = mgr_game.properties.getTable(planProperty);
    if (plan.empty()) {
        const std::string& kind = services.random.pick(kinds->second);
        const int wait = services.random.between(cst::WILDMUSHROOM_CD_MIN, cst::WILDMUSHROOM_CD_MAX);
        mgr_game.properties.setTable(planProperty, {{"src", kind}, {"t", services.now() + wait}});
        return;
    }

    // Positive once the plan is due, negative while it still lies ahead.
    const Epoch overdue = services.now() - toAmount(plan["t"]);
    // No plan is made further ahead than the longest wait, unless the clock has since been set back.
    if (overdue <= 0 && -overdue <= cst::WILDMUSHROOM_CD_MAX) return;
    const auto batch = mgr_game.batch();
    // One mushroom for each full longest wait that has gone by, at least 1 and at most 5: three
    // and a half waits give 3, ten give 5. A clock set far back makes the quotient zero or
    // negative, which the clamp raises to 1.
    place(plan["src"].text(), std::clamp<Epoch>(overdue / cst::WILDMUSHROOM_CD_MAX, 1, MOST_AT_ONCE));
    mgr_game.set(planProperty, "");
}

void WildMushrooms::place(const std::string& buildId, Epoch count) {
    const BuildingDefinition* mushroom = mgr_game.tables.buildingData.find(buildId);
    if (!mushroom) return;
    for (Epoch placed = 0; placed < count; ++placed) {
        // Looked up again for each mushroom, because the one just built has taken a cell. When the
        // terrain is full, the rest of the count is dropped.
        const std::vector<CellPos> cells = freeCells(mushroom->build_terrain);
        if (cells.empty()) return;
        map.buildings.newBuild(services.random.pick(cells), buildId, MAPCELLSTATE_IDLE);
    }
}

std::vector<CellPos> WildMushrooms::freeCells(std::string_view terrain) const {
    std::vector<CellPos> cells;
    const auto drawn = map.renderer.terrainTable.find(terrain);
    if (drawn == map.renderer.terrainTable.end()) return cells;
    std::ranges::copy_if(drawn->second, std::back_inserter(cells),
                         [this](CellPos cell) { return !map.buildings.recordAt(cell); });
    return cells;
}

void WildMushrooms::gather(CellPos cell) {
    const ProductionDefinition* production = map.buildings.productionAt(cell);
    if (!production || !production->product) return;
    const ResourceAmount& product = *production->product;

    const auto batch = mgr_game.batch();
    mgr_game.sum("wildmushroom_gather");
    const Amount picked = services.random.between(product.min, product.max);
    const Amount amount = picked * mgr_game.buildings.getMagicwoodLevel(map.mapName);
    const Amount held = mgr_game.getInt(product.style);
    const Amount limit = mgr_game.getInt(product.style + "_max");
    // A full store leaves the mushroom standing, so it can be picked later.
    if (held >= limit) {
        services.effects.showtip("tip.mashroom_store_full");
        return;
    }
    // The amount is passed uncapped and the new total capped: holding 95 of 100 and picking 10
    // gives an amount of 10 and a total of 100.
    counters.gain({product.style, amount, map.screenPositionOf(cell)}, std::min(limit, held + amount));
    map.buildings.removeBuild(cell);
}

}  // namespace velmora
