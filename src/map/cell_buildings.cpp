/*
 * Holds the building records of the shown land in memory and moves them through their states. The
 * constructor fetches the records from the game manager, and store() writes the whole set back.
 * Apart from a copied building, which is set idle directly, a state change goes through
 * changeCellState: it settles the product, lets enterState apply timers, sounds and sprites, and
 * stores the record if it differs. Durations, products and materials come from the tables, which a
 * record reaches by its building id and product position.
 */
#include "map/cell_buildings.h"

#include <fmt/format.h>

#include "map/obj_map.h"

namespace velmora {

namespace {

constexpr Epoch TEST_MODE_DURATION = 1;
/// The families whose production runs are a statistic.
constexpr std::array<std::string_view, 4> COUNTED_FAMILIES{"lorry", "sporemachine", "breed", "automat"};

// The list must not be empty, because the nearest position is used as an index; positions count
// from 1, hence the subtraction.
bool isHalted(const BuildingDefinition& row, int product) {
    return !row.production.empty() &&
           row.production[row.nearestProduct(product) - 1] == ProductionDefinition::HALT;
}

}  // namespace

Amount scaledAmount(const ResourceAmount& goods, const MapItemRecord& record) {
    // Sums of tenths are not exact, and must not cost the player a whole unit.
    constexpr double TOLERANCE = 1e-6;
    // For 100 units and an ext of 1.15 the product is 114.99999999999999, which the tolerance
    // lifts to 115. A true fraction still goes down: 3 times 1.5 gives 4.
    return toAmount(std::floor(static_cast<double>(goods.amount) * record.ext + TOLERANCE));
}

// Reads the game manager and the land's name from the map at once, so both must be ready before
// this object is constructed.
CellBuildings::CellBuildings(MapObject& map)
    : map(map), records(map.mgr_game.buildings.getMapSettings(map.mapName)) {}

const MapItemRecord* CellBuildings::recordAt(CellPos cell) const {
    const auto found = records.find(cellKey(cell));
    return found == records.end() ? nullptr : &found->second;
}

MapItemRecord* CellBuildings::find(CellPos cell) {
    // The cast is allowed because the record lives in this object's own non-const map, and this
    // method is itself non-const.
    return const_cast<MapItemRecord*>(recordAt(cell));
}

const BuildingDefinition* CellBuildings::definitionAt(CellPos cell) const {
    const MapItemRecord* record = recordAt(cell);
    return record ? map.mgr_game.tables.buildingData.find(record->buildId) : nullptr;
}

const ProductionDefinition* CellBuildings::productionAt(CellPos cell) const {
    const MapItemRecord* record = recordAt(cell);
    return record ? productionAt(cell, record->product) : nullptr;
}

const ProductionDefinition* CellBuildings::productionAt(CellPos cell, int product) const {
    const BuildingDefinition* row = definitionAt(cell);
    return row ? map.mgr_game.tables.productionOf(row->id, row->nearestProduct(product)) : nullptr;
}

// The id is checked first because changeCellState ignores a record without a table row. Upgrades
// call replace directly and so do not reach the achievements below.
void CellBuildings::newBuild(CellPos cell, const std::string& buildId, CellState state) {
    if (!map.mgr_game.tables.buildingData.contains(buildId)) return;
    replace(cell, buildId, state);
    if (buildId == "lorry_1") map.mgr_game.achievements.achieve("second_lorry", 1);
    if (buildId == "sporemachine_1") map.mgr_game.achievements.achieve("spore_machine", 1);
}

void CellBuildings::replace(CellPos cell, const std::string& buildId, CellState state) {
    const auto batch = map.mgr_game.batch();
    // A fresh record drops the old building's product, timer and yield multiplier.
    records[cellKey(cell)] = {.buildId = buildId};
    // enterState does nothing for this state, so changeCellState would see no difference and would
    // not store the new record.
    if (state == MAPCELLSTATE_NAN) store();
    changeCellState(cell, state);
}

void CellBuildings::copyBuild(CellPos cell, MapItemRecord record) {
    record.state = MAPCELLSTATE_IDLE;
    MapItemRecord& own = records[cellKey(cell)];
    // The state is made idle before comparing, so repeating the same copy costs neither a save nor
    // a reselect.
    if (mapItem2Str(own) == mapItem2Str(record)) return;
    own = std::move(record);
    store();
    map.selection.reselect(cell);
}

void CellBuildings::removeBuild(CellPos cell) {
    if (records.erase(cellKey(cell)) > 0) store();
}

std::optional<std::string> CellBuildings::upgradeBuild(CellPos cell) {
    const BuildingDefinition* row = definitionAt(cell);
    if (!row) return std::nullopt;
    // A building is at its top level when the id it names as its upgrade has no row.
    if (!map.mgr_game.tables.buildingData.contains(row->upgraded_building)) {
        map.widgets.effects.showtip("tip.cannot_upgrade_higher");
        return std::nullopt;
    }
    replace(cell, row->upgraded_building, MAPCELLSTATE_BUILDING);
    // The row belongs to the building table, so it still describes the old level after the record
    // was replaced.
    return row->upgraded_building;
}

void CellBuildings::changeCellState(CellPos cell, CellState state, std::optional<int> product) {
    const BuildingDefinition* row = definitionAt(cell);
    if (!row) return;
    const auto batch = map.mgr_game.batch();
    // A definition is found only through a record, so this cannot be null here.
    MapItemRecord& record = *find(cell);
    const MapItemRecord before = record;

    // Set before anything else, since both the halt check and the production lookup in enterState
    // go by the record's product.
    record.product = product.value_or(record.product);
    const bool halted = isHalted(*row, record.product);
    // The current state is not entered again, so a new product on a producing building is stored
    // without restarting its timer.
    if (record.state != state) {
        enterState(cell, record, state == MAPCELLSTATE_PRODUCING && halted ? MAPCELLSTATE_IDLE : state);
    }
    // A halted machine is asked to start on every drawing pass, which must not cost a save each time.
    if (record != before) store();
    if (!halted) map.selection.reselect(cell);
}

// Sets the record's state itself, except where it returns early. Idle is entered without a sprite;
// the states that break out of the switch share the ending below.
void CellBuildings::enterState(CellPos cell, MapItemRecord& record, CellState state) {
    switch (state) {
        case MAPCELLSTATE_NAN:
            return;
        case MAPCELLSTATE_IDLE:
            record.state = state;
            return;
        case MAPCELLSTATE_BUILDING:
            startTimer(record, definitionAt(cell)->build_cost.duration);
            break;
        case MAPCELLSTATE_BUILD_FINISHED:
            map.core.mgr_audio.playSound("buildfinished");
            map.core.mgr_audio.playSound("aurora");
            break;
        case MAPCELLSTATE_PRODUCING:
            // Without a production row the record keeps its former state and no timer starts.
            if (!productionAt(cell)) {
                map.display.missing.report("production",
                                           fmt::format("{} of {}", record.product, record.buildId));
                return;
            }
            startProduction(record, *productionAt(cell));
            break;
        case MAPCELLSTATE_PRODUCED:
            map.core.mgr_audio.playSound("aurora");
            break;
    }
    record.state = state;
    map.renderer.addSprite(cell, "clear_pop");
}

void CellBuildings::startTimer(MapItemRecord& record, Epoch duration) const {
    record.begintime = map.core.engine.host.wallClock.now();
    record.endtime = record.begintime + (map.core.TEST_MODE ? TEST_MODE_DURATION : duration);
    // Clears the bonus of an earlier run, so bonuses do not pile up from run to run.
    record.ext = 1;
}

// The timer must be started first, because the effects adjust the endtime and ext that it sets. A
// duration effect takes precedence: with a duration of 60 and an effect of -10, the run ends after
// 50 and ext stays 1. Only without one does the yield effect count, where 0.2 makes ext 1.2.
void CellBuildings::startProduction(MapItemRecord& record, const ProductionDefinition& production) {
    startTimer(record, production.duration);
    const std::string family = BuildId::parse(record.buildId).base;
    const BuildEffects effects = map.mgr_game.buildings.getBuildEffect();
    if (const auto seconds = effects.find(family, BuildEffects::PRODUCE_DURATION)) {
        record.endtime += toAmount(*seconds);
    } else {
        record.ext += effects.find(family, BuildEffects::EXT_ADDITIONAL).value_or(0);
    }
    for (const std::string_view counted : COUNTED_FAMILIES) {
        // None of the counted names is the start of another, so a run adds to one statistic at
        // most.
        if (record.buildId.starts_with(counted)) map.mgr_game.sum(counted);
    }
}

// A negative delta brings the end nearer. The state stays as it is even if the new end has already
// passed.
bool CellBuildings::changeCellEndTime(CellPos cell, Epoch delta) {
    MapItemRecord* record = find(cell);
    if (!record || record->state != MAPCELLSTATE_PRODUCING) return false;
    record->endtime = addAmounts(record->endtime, delta);
    store();
    return true;
}

bool CellBuildings::consumeMaterial(CellPos cell, int product) {
    const ProductionDefinition* production = productionAt(cell, product);
    // A production without material, or no production at all, costs nothing and counts as paid.
    if (!production || !production->material) return true;
    return map.mgr_game.bag.take(production->material->style, production->material->amount);
}

// Writes the records of the whole land, not just the changed cell, which is why callers avoid
// needless calls.
void CellBuildings::store() {
    map.mgr_game.buildings.setMapSettings(map.mapName, records);
}

}  // namespace velmora
