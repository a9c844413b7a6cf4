// How the bot builds and upgrades by its plan.
#include <nlohmann/json.hpp>

#include "app/sample_buildings.h"
#include "drive/game_state.h"
#include "map/obj_map.h"
#include "play/bot.h"
#include "play/bot_plan.h"
#include "screens/hub/scn_map.h"

namespace velmora {

using namespace bot_plan;

// Building.

void Bot::noteBuildings() {
    for (const SeenCell& cell : sight.cells()) {
        // The woods stand from the start, and the wild mushrooms are no building.
        const bool isBuilt = !cell.buildId.empty() && cell.terrain != "base" && cell.terrain != "meadow";
        if (!isBuilt || isUnderConstruction(cell.state)) continue;
        line.reach("built " + kindOf(cell.buildId));
    }
}

Bot::Steps Bot::openSteps() {
    Steps steps;
    const std::vector<SeenCell> cells = sight.cells();
    for (const PlanStep& step : planOf(sight.land())) {
        const std::string kind = kindOf(step.buildId);
        const int level = levelOf(step.buildId);
        int have = 0;
        std::optional<SeenCell> below;
        for (const SeenCell& cell : cells) {
            if (cell.buildId.empty() || kindOf(cell.buildId) != kind) continue;
            if (levelOf(cell.buildId) >= level) {
                ++have;
            } else if (levelOf(cell.buildId) == level - 1 && !below) {
                below = cell;
            }
        }
        if (have >= step.count) continue;
        // An upgrade whose building is still below the level before waits for the step that raises it.
        if (level == 1 || below) steps.emplace_back(step.buildId, below);
    }
    return steps;
}

bool Bot::awaitsUpgrade(const SeenCell& cell) {
    const Tables& tables = driver().app.mgr_game.tables;
    // The steps as the plan goes through them: one that is saved up for holds back all after it.
    for (const auto& [buildId, building] : openSteps()) {
        const auto lacked = lacking.find(buildId);
        if (lacked != lacking.end() && driver().clock.seconds() - lacked->second < RETRY_AFTER.count())
            continue;
        const BuildingDefinition* next = tables.buildingData.find(buildId);
        if (!next) continue;
        const BuildCost& price = next->build_cost;
        if (price.gem && sight.gems() < *price.gem) continue;
        const bool paid = price.coin.value_or(0) <= sight.coins();
        if (!building || building->cell != cell.cell) {
            if (!paid) return false;
            continue;
        }
        const BuildingDefinition* now = tables.buildingData.find(building->buildId);
        const auto held = [this](const NamedAmount& item) { return sight.held(item.id) >= item.amount; };
        const auto built = [this](const NamedAmount& other) {
            return driver().app.mgr_game.buildings.getBuildingCount(sight.land(), other.id) >= other.amount;
        };
        return paid && now && std::ranges::all_of(now->upgrade_items, held) &&
               std::ranges::all_of(now->upgrade_conditions, built);
    }
    return false;
}

bool Bot::buildNext() {
    if (sight.scene() != "scn_map" || !landTakesTouches()) return false;
    for (const auto& [buildId, building] : openSteps()) {
        // A step that lacks an item or another building is passed over for a while; one that lacks only
        // coins is saved up for.
        const auto lacked = lacking.find(buildId);
        if (lacked != lacking.end() && driver().clock.seconds() - lacked->second < RETRY_AFTER.count())
            continue;
        const BuildingDefinition* target = driver().app.mgr_game.tables.buildingData.find(buildId);
        if (!target) continue;
        if (target->build_cost.gem && sight.gems() < *target->build_cost.gem) continue;
        if (target->build_cost.coin && sight.coins() < *target->build_cost.coin) return false;
        if (recentlyTried("plan " + buildId, PHONE_DOWN)) return false;
        const Outcome done = building ? upgrade(*building) : build(buildId);
        if (done == Outcome::Done) return true;
        // What is ready is collected first, and a pool is raised once its sporeling has gone; the steps
        // after it go on meanwhile.
        if (done == Outcome::Busy) continue;
        lacking[buildId] = driver().clock.seconds();
    }
    return false;
}

Bot::Outcome Bot::build(const std::string& buildId) {
    const BuildingDefinition* building = driver().app.mgr_game.tables.buildingData.find(buildId);
    if (!building) return Outcome::Lacking;
    press("btnBuild");
    if (sight.overlay() != "pop_build") return Outcome::Lacking;
    const std::string name = driver().app.core.mgr_lang.getString("build." + buildId + ".name");
    for (int scroll = 0; scroll < 12; ++scroll) {
        const auto names = driver().elements("lblName");
        const auto buttons = driver().elements("btnBuild");
        for (const DisplayObject* label : names) {
            if (label->describe().text != name) continue;
            const Rect row = label->contentBounds();
            for (std::size_t number = 1; number < buttons.size(); ++number) {
                const Rect button = buttons[number]->contentBounds();
                if (button.y < row.y || button.y > row.y + 80 || !buttons[number]->describe().enabled)
                    continue;
                if (!SAFE_TAP.contains(button.centre()) && button.centre().y > 560) continue;
                press("btnBuild", static_cast<int>(number) + 1);
                if (!sight.overlay().empty()) {
                    press("btnClose");
                    return Outcome::Lacking;
                }
                return placeOn(building->build_terrain) ? Outcome::Done : Outcome::Lacking;
            }
        }
        driver().drag({192, 480}, {192, 330}, 300ms);
        settle();
    }
    line.note("the build list does not offer " + name);
    press("btnClose");
    return Outcome::Lacking;
}

bool Bot::placeOn(const std::string& terrain) {
    std::optional<SeenCell> free;
    double nearest = std::numeric_limits<double>::max();
    for (const SeenCell& cell : sight.cells()) {
        const double distance = (cell.face - LAND_MIDDLE).length();
        if (isFreeFor(cell, terrain) && distance < nearest) {
            nearest = distance;
            free = cell;
        }
    }
    if (!free) {
        line.note("no free " + terrain);
        return false;
    }
    if (!tapCell(free->cell)) return false;
    if (!sight.shows("btnOK")) {
        line.note("no confirmation to place on " + cellKey(free->cell));
        return false;
    }
    press("btnOK");
    line.note("placed a building on " + cellKey(free->cell));
    return true;
}

Bot::Outcome Bot::upgrade(const SeenCell& building) {
    // A tap on what is ready collects it, and one on a site opens it; a working building can still be raised.
    const bool opensOnlyIdle = kindOf(building.buildId) == "lorry" || kindOf(building.buildId) == "breed";
    if (isUnderConstruction(building.state) || (opensOnlyIdle && building.state == MAPCELLSTATE_PRODUCING))
        return Outcome::Busy;
    if (building.state == MAPCELLSTATE_PRODUCED) {
        if (!tapCell(building.cell)) return Outcome::Lacking;
        clearInterruptions();
        // A pool's sporeling opens the pool instead, and a full store keeps the harvest where it is.
        if (!sight.overlay().empty()) {
            if (sight.shows("btnClose")) press("btnClose");
            return Outcome::Busy;
        }
        const auto now = sight.cell(building.cell);
        if (!now || now->state == MAPCELLSTATE_PRODUCED) return Outcome::Busy;
    }
    if (!tapCell(building.cell)) return Outcome::Lacking;
    if (!sight.overlay().empty() && !sight.shows("btnPageUpgrade") && sight.shows("btnClose")) {
        // The tap opened the building's own screen; its bar on the land leads to the Upgrade page.
        press("btnClose");
    }
    if (sight.overlay().empty() && sight.shows("btnDetail")) press("btnDetail");
    if (sight.shows("btnPageUpgrade")) press("btnPageUpgrade");
    const bool can = sight.shows("btnUpgrade") && sight.isEnabled("btnUpgrade");
    if (can) {
        press("btnUpgrade");
        line.note("upgrading " + building.buildId);
    } else {
        line.note("cannot upgrade " + building.buildId + ": " + sight.text("lblLacking"));
    }
    clearInterruptions();
    if (!sight.overlay().empty() && sight.shows("btnClose")) press("btnClose");
    return can ? Outcome::Done : Outcome::Lacking;
}

}  // namespace velmora
