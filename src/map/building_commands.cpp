// The script commands that test and change the building on a cell.
#include <fmt/format.h>

#include "map/obj_map.h"
#include "map/script_commands.h"

namespace velmora {

namespace {

// Where the labels of a two-way branch stand among the arguments.
constexpr std::size_t YES = 0;
constexpr std::size_t NO = 1;

// copyBoat searches this land's stored records, whichever land is shown.
constexpr std::string_view HOME_LAND = "mushroom_land";

const MapItemRecord* recordOf(const CommandCall& call) {
    return call.map.buildings.recordAt(call.cell);
}

/// Null on an empty cell; a building that the table lacks is an error.
const BuildingDefinition* rowOf(const CommandCall& call) {
    const BuildingDefinition* row = call.map.buildings.definitionAt(call.cell);
    if (!row && recordOf(call)) throw ScriptError(fmt::format("no building \"{}\"", recordOf(call)->buildId));
    return row;
}

// Throws for an empty cell as well as for a building with no matching production row. A caller
// that gets past it may therefore use recordOf without a null check, as long as nothing has
// changed the cell since.
const ProductionDefinition& productionOf(const CommandCall& call) {
    const ProductionDefinition* production = call.map.buildings.productionAt(call.cell);
    if (!production) throw ScriptError("nothing is produced here");
    return *production;
}

// Goes by the start of the id, so "magicwood_2" counts as well as "magicwood".
bool isMagicwood(const BuildingDefinition& row) {
    return row.id.starts_with("magicwood");
}

void chkMapCellCanProduce(const CommandCall& call) {
    const BuildingDefinition* row = rowOf(call);
    call.runLabel(row && row->can_produce ? YES : NO);
}

void chkMapCellProduceMaterial(const CommandCall& call) {
    const BuildingDefinition* row = rowOf(call);
    const auto isShort = [&](const NamedAmount& need) {
        return call.map.mgr_game.getInt(need.id) < need.amount;
    };
    // Only a shortage runs NO, so an empty cell and a building that needs nothing both run YES.
    // Holding exactly the needed amount is enough: 5 of 5 is not short.
    call.runLabel(row && std::ranges::any_of(row->produce_material, isShort) ? NO : YES);
}

void chkMapCellProduceAuto(const CommandCall& call) {
    const BuildingDefinition* row = rowOf(call);
    call.runLabel(row && row->produce_auto ? YES : NO);
}

void chkMapCellMatchGame(const CommandCall& call) {
    const BuildingDefinition* row = rowOf(call);
    call.runLabel(row && !row->match_game.empty() ? YES : NO);
}

// Runs the YES label or nothing at all; there is no NO branch for a cell that is empty, in another
// state or not yet due. A clock equal to endtime counts as due.
template <CellState running>
void chkTimeIsUp(const CommandCall& call) {
    const MapItemRecord* record = recordOf(call);
    if (record && record->state == running && call.map.core.engine.host.wallClock.now() >= record->endtime) {
        call.runLabel(YES);
    }
}

// The state's numeric value picks the label, so a script must list its labels in the order of the
// CellState values. An empty cell runs none.
void chkMapCell(const CommandCall& call) {
    if (const MapItemRecord* record = recordOf(call)) call.runLabel(static_cast<std::size_t>(record->state));
}

void changeMapCellState(const CommandCall& call) {
    call.map.buildings.changeCellState(call.cell, toCellState(call.requiredInt(0)));
}

GoodsMoved goodsAt(const CommandCall& call, const std::string& style, Amount amount) {
    return {style, amount, call.map.screenPositionOf(call.cell)};
}

void consume(const CommandCall& call) {
    // This refers to the production row in the tables, not to the cell's record, so it does not
    // depend on what the labels do to the cell.
    const auto& material = productionOf(call).material;
    if (!call.map.buildings.consumeMaterial(call.cell, recordOf(call)->product)) {
        call.runLabel(NO);
        return;
    }
    call.runLabel(YES);
    // The YES label may change or remove the building, so the record is looked up again instead of
    // being kept from before.
    if (const MapItemRecord* record = recordOf(call); material && record) {
        call.map.host.onConsume(goodsAt(call, material->style, scaledAmount(*material, *record)));
    }
}

// Takes what fits below "mushroom_max" and drops the rest: with 95 stored, a maximum of 100 and an
// amount of 20, it takes 5 and reports a new total of 100. It is false only when nothing fits. The
// "mushroom" property is not written here; the host receives the goods and the total.
bool gainMushrooms(const CommandCall& call, Amount amount) {
    GameManager& game = call.map.mgr_game;
    if (isMagicwood(*rowOf(call))) game.sum("wood_gather");
    const Amount stored = game.getInt("mushroom");
    const Amount room = game.getInt("mushroom_max") - stored;
    if (room <= 0) return false;
    const Amount taken = std::min(amount, room);
    call.map.host.onGain(goodsAt(call, "mushroom", taken), stored + taken);
    return true;
}

/// False when there is no room for it.
bool gainGoods(const CommandCall& call, const std::string& style, Amount amount) {
    GameManager& game = call.map.mgr_game;
    if (style == "mushroom") return gainMushrooms(call, amount);

    // Worked out before addItemToBag changes the bag; afterwards the new goods would be counted
    // twice.
    const Amount total = addAmounts(game.bag.getItemAmount(style), amount);
    // Coins and gems skip the bag here and go straight to onGain. For other goods, a refusal by
    // the bag returns before the host hears of a gain.
    if (style != "coin" && style != "gem" && !game.bag.addItemToBag(Bag::ANY_SLOT, style, amount)) {
        call.map.widgets.effects.showtip("tip.bag_full");
        return false;
    }
    call.map.host.onGain(goodsAt(call, style, amount), total);
    return true;
}

// Runs NO for a production that has no product and YES once goods were taken. When there is no
// room it runs neither label.
void gain(const CommandCall& call) {
    // Leaves quietly on an empty cell, where productionOf would throw.
    if (!call.map.buildings.definitionAt(call.cell)) return;
    const auto& product = productionOf(call).product;
    if (!product) {
        call.runLabel(NO);
    } else if (gainGoods(call, product->style, scaledAmount(*product, *recordOf(call)))) {
        call.runLabel(YES);
    }
}

void showBuildingDetail(const CommandCall& call) {
    if (const BuildingDefinition* row = rowOf(call)) {
        call.map.host.onShowBuildingDetail({call.cell, call.script.terrain(), *recordOf(call), *row});
    }
}

void finishBuild(const CommandCall& call) {
    const BuildingDefinition* row = rowOf(call);
    if (!row) return;
    MapObject& map = call.map;
    const LanguageManager& lang = map.core.mgr_lang;

    map.widgets.effects.showtip("tip.building_finished", lang.getString("build." + row->id + ".name"));
    map.renderer.addSprite(call.cell, "ribbon_cutting");
    if (isMagicwood(*row)) map.mgr_game.set(map.mgr_game.getString("map") + "_task", "");
    for (const auto& [property, amount] : row->built_reward) {
        map.widgets.effects.showtip("tip.building_finished_reward",
                                    lang.getString(StringKey::forCount("caption." + property, amount)),
                                    amount);
        map.mgr_game.add(property, amount);
    }
    map.buildings.changeCellState(call.cell, MAPCELLSTATE_IDLE);
    // Comes after the rewards and the state change, so the HUD is refreshed with both in place.
    map.host.updateHud();
}

// Without a boat in the home land the cell stays as it is. With several, each is copied over the
// one before, so the last in the order of the records remains.
void copyBoat(const CommandCall& call) {
    for (const auto& [key, record] : call.map.mgr_game.buildings.getMapSettings(HOME_LAND)) {
        if (record.buildId.starts_with("boat")) call.map.buildings.copyBuild(call.cell, record);
    }
}

// The strings are the names that scripts call. The two timer checks share one template and differ
// only in the state that must be running.
constexpr NamedCommand BUILDING_COMMANDS[]{
    {"chkMapCellCanProduce", chkMapCellCanProduce},
    {"chkMapCellProduceMaterial", chkMapCellProduceMaterial},
    {"chkMapCellProduceAuto", chkMapCellProduceAuto},
    {"chkMapCellMatchGame", chkMapCellMatchGame},
    {"chkMapCellProduceFinished", chkTimeIsUp<MAPCELLSTATE_PRODUCING>},
    {"chkMapCellBuildingFinished", chkTimeIsUp<MAPCELLSTATE_BUILDING>},
    {"chkMapCell", chkMapCell},
    {"changeMapCellState", changeMapCellState},
    {"consume", consume},
    {"gain", gain},
    {"updateCell", [](const CommandCall& call) { call.map.overlays.updateCell(call.cell); }},
    {"showBuildingDetail", showBuildingDetail},
    {"finishBuild", finishBuild},
    {"copyBoat", copyBoat},
};

}  // namespace

std::span<const NamedCommand> buildingCommands() {
    return BUILDING_COMMANDS;
}

}  // namespace velmora
