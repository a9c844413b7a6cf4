// The bot's sporelings: hatching, bringing back a fallen one, and challenging the arena.
#include "app/sample_buildings.h"
#include "drive/game_state.h"
#include "play/bot.h"
#include "play/bot_plan.h"

namespace velmora {

using namespace bot_plan;

// Only the first spawning pool in the cell list is dealt with, since each path past the kind test
// returns. The cell's state decides first: a finished build is tapped, while a running production
// or construction is left alone. Otherwise the sporeling on record decides what happens.
bool Bot::hatch() {
    if (sight.scene() != "scn_map" || sight.land() != HOME) return false;
    for (const SeenCell& cell : sight.cells()) {
        if (kindOf(cell.buildId) != "spawningpool") continue;
        if (cell.state == MAPCELLSTATE_BUILD_FINISHED) {
            if (!tapCell(cell.cell)) return false;
            clearInterruptions();
            noteBuildings();
            return true;
        }
        if (cell.state == MAPCELLSTATE_PRODUCING || isUnderConstruction(cell.state)) return false;
        const auto living = driver().app.mgr_game.sporeling.get();
        // A living sporeling ends the turn here, so the pool is opened only when there is none or
        // the one on record has fallen. challenge() waits for the milestone below, which needs the
        // produced state and a living sporeling together.
        if (living && living->alive) {
            if (cell.state == MAPCELLSTATE_PRODUCED && !line.reached("first sporeling stands")) {
                line.reach("first sporeling stands");
            }
            return false;
        }
        if (recentlyTried("pool" + cellKey(cell.cell), RETRY_AFTER)) return false;
        // Past the check above, a record that still exists belongs to a fallen sporeling; without
        // one there is nothing to bring back.
        return living ? reviveOrLetGo(cell, *living) : spawn(cell);
    }
    return false;
}

// Gives at most three bag places, the highest level first. The production looked up for the pool
// caps the level, at 1 where it sets no cap. Fewer than three picks tells the callers that the bag
// cannot fill the pool.
std::vector<std::pair<int, int>> Bot::poolPicks(const std::string& poolId) const {
    const ProductionDefinition* spawning = driver().app.mgr_game.tables.productionOf(poolId, 1);
    const int highest = spawning && spawning->item_filter_level ? *spawning->item_filter_level : 1;
    std::vector<std::pair<int, int>> picks;  // level, place
    const ItemList items = driver().app.mgr_game.bag.getItemsFromBag();
    for (int place = 0; place < static_cast<int>(items.size()); ++place) {
        const ItemDefinition* item = driver().app.mgr_game.tables.itemsData.find(items[place].itemId);
        // What the plan's next upgrades ask for is kept for them.
        const auto kept = reserve.find(items[place].itemId);
        // Compares a single bag entry with the reserve: with 3 reserved, an entry of 3 is held
        // back and one of 4 may be used.
        const bool isKept = kept != reserve.end() && items[place].amount <= kept->second;
        if (item && item->isMushroom() && item->level <= highest && !isKept) {
            // Places count from 1 over the whole bag, including the items passed over, to match
            // the numbers of the bag's buttons. spawn() takes the 1 off again to index the list.
            picks.emplace_back(item->level, place + 1);
        }
    }
    // The stable sort keeps bag order among equal levels, which favours places nearer the front,
    // where fillSlot() can press them. Levels 2, 4, 4 and 1 at places 1 to 4 give the places 2, 3
    // and 1.
    std::ranges::stable_sort(picks, std::greater{}, [](const auto& pick) { return pick.first; });
    if (picks.size() > 3) picks.resize(3);
    return picks;
}

int Bot::weakestOf(const IdList& mushrooms) const {
    int weakest = std::numeric_limits<int>::max();
    for (const std::string& id : mushrooms) {
        const ItemDefinition* item = driver().app.mgr_game.tables.itemsData.find(id);
        // An id without a definition counts as level 0 and so becomes the weakest. An empty list
        // also gives 0 below, not the starting maximum, so that a pick of level 1 already beats
        // it.
        weakest = std::min(weakest, item ? item->level : 0);
    }
    return mushrooms.empty() ? 0 : weakest;
}

bool Bot::reviveOrLetGo(const SeenCell& pool, const SporelingRec& fallen) {
    // A fallen sporeling is let go when the bag makes a stronger one, and otherwise brought back while the
    // coins allow it: a defeat restarts the ladder either way.
    const auto picks = poolPicks(pool.buildId);
    // The picks run downwards, so the last is the weakest: 4, 3, 3 beats a sporeling made from 3,
    // 2, 2, while 5, 5, 2 does not. The size is tested first because back() needs a list that is
    // not empty.
    const bool stronger = picks.size() == 3 && picks.back().first > weakestOf(fallen.mushrooms);
    const bool revives = !stronger && sight.coins() >= REVIVE_WHEN_COINS;
    // With too few coins to revive and too few mushrooms for another, the fallen one stays and the
    // pool is not touched.
    if (!stronger && !revives && picks.size() < 3) return false;
    if (!tapCell(pool.cell)) return false;
    if (sight.overlay() != "pop_build_sporeling_production") {
        clearInterruptions();
        return true;
    }
    if (revives && sight.shows("btnReborn")) {
        line.note("bringing the fallen sporeling back");
        press("btnReborn");
        if (sight.shows("lblMsg")) press("btnOk");
        line.reach("first sporeling brought back");
    } else if (sight.shows("btnRemove")) {
        line.note("letting the fallen sporeling go");
        press("btnRemove");
    }
    clearInterruptions();
    return true;
}

bool Bot::spawn(const SeenCell& pool) {
    const ProductionDefinition* spawning = driver().app.mgr_game.tables.productionOf(pool.buildId, 1);
    const auto picks = poolPicks(pool.buildId);
    // A production without a material costs 0, which leaves the decision to the mushrooms alone.
    const Amount price = spawning && spawning->material ? spawning->material->amount : 0;
    if (picks.size() < 3 || sight.coins() < price) return false;
    if (!tapCell(pool.cell)) return false;
    if (sight.overlay() != "pop_build_sporeling_production") {
        clearInterruptions();
        return true;
    }
    for (int slot = 1; slot <= 3; ++slot) {
        if (!fillSlot(slot, picks[slot - 1].second)) {
            line.note("the bag's page shows no mushroom for the pool's slot " + std::to_string(slot));
            if (sight.shows("btnClose")) press("btnClose");
            return true;
        }
    }
    const ItemList items = driver().app.mgr_game.bag.getItemsFromBag();
    line.note(fmt::format("hatching from {}, {} and {}", items[picks[0].second - 1].itemId,
                          items[picks[1].second - 1].itemId, items[picks[2].second - 1].itemId));
    // Set before the press, which is meant to open the board, and cleared below if the board does
    // not come, so that no pool stays named for it.
    boardFor = spawning ? spawning->id : "spawn";
    press("btnCreateSporeling");
    if (!reaches("scn_match3", 3s)) {
        line.note("the pool did not start");
        boardFor.clear();
        if (sight.shows("btnClose")) press("btnClose");
    }
    return true;
}

// Success is read from the bag's layer, which has to be gone after a press.
bool Bot::fillSlot(int slot, int place) {
    press("btnItem" + std::to_string(slot));
    const auto picked = [this] { return !sight.shows("layerBagMain"); };
    const int shown = static_cast<int>(driver().elements("btnItem").size());
    if (place <= shown) {
        press("btnItem", place);
        if (picked()) return true;
    }
    // The best one lies beyond the bag's first page: any that the pool takes will do.
    for (int number = 1; number <= shown && !picked(); ++number) {
        if (sight.isEnabled("btnItem", number)) press("btnItem", number);
    }
    return picked();
}

bool Bot::challenge() {
    if (sight.scene() != "scn_map" || sight.land() != HOME) return false;
    const auto living = driver().app.mgr_game.sporeling.get();
    // Being alive is not enough: hatch() must also have seen the sporeling beside a pool in its
    // produced state.
    if (!living || !living->alive || !line.reached("first sporeling stands")) return false;
    if (!tapCell(HOME_ARENA)) return false;
    if (sight.overlay() != "pop_arena") {
        clearInterruptions();
        return true;
    }
    driver().wait(1500ms);  // The medal's celebration.
    if (!sight.shows("btnArenaItem")) {
        press("btnClose");
        return false;
    }
    // The arena shows which rival of which medal comes next.
    rival = {sight.count("arena_medal"), sight.count("arena_current")};
    press("btnArenaItem");
    // An intro that stays shut is thrown as an error, unlike the pool's board in spawn(), which is
    // only noted.
    if (!reaches("pop_match_duel_goal")) throw std::runtime_error("the duel's intro did not open");
    line.reach("first duel");
    press("btnOKAuto");
    return true;
}

}  // namespace velmora
