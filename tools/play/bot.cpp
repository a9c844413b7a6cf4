#include "play/bot.h"

#include <nlohmann/json.hpp>

#include "app/sample_buildings.h"
#include "drive/game_state.h"
#include "map/obj_map.h"
#include "screens/hub/scn_map.h"

namespace velmora {

namespace {

constexpr const char* HOME = "mushroom_land";
constexpr const char* FOREST = "forest_land";

/// Where a tap lands on the land and not on the counters, the buttons or the building's bar.
constexpr Rect SAFE_TAP{24, 96, 336, 420};
constexpr Point LAND_MIDDLE{192, 320};

constexpr std::chrono::seconds FIRST_SITTING = 45min;
constexpr std::chrono::seconds A_VISIT = 10min;
constexpr std::chrono::seconds BETWEEN_VISITS = 24h / 5;
constexpr std::chrono::seconds PHONE_DOWN = 1min;
constexpr std::chrono::seconds RETRY_AFTER = 5min;
constexpr std::chrono::seconds GUIDE_EVERY = 10min;
constexpr std::chrono::seconds GOBLIN_EVERY = 4h;
constexpr std::chrono::seconds FOREST_EVERY = 4h;
constexpr int MOST_WATERING = 60;
constexpr int MOST_RESTS = 2000;
constexpr int MOST_PAGES = 20;
constexpr int MOST_REPEATS = 400;
constexpr int MOST_HALLS = 4;
constexpr Amount PLENTY_OF_SPORES = 12;
/// Below any count of held items, and below the spores' levels taken as counts.
constexpr Amount FIRST_OF_ALL = -100;
constexpr int LAST_MEDAL = 4;
constexpr int RIVALS_A_MEDAL = 8;

/// What the player means to have, in order: a building and how many of it, at that level or above.
struct PlanStep {
    const char* buildId;
    int count;
};

const std::vector<PlanStep> PLAN{
    {"lorry_1", 2},        {"magicwood_2", 1},    {"sporemachine_1", 1}, {"breed_1", 1},
    {"magicwood_3", 1},    {"spawningpool_1", 1}, {"storehouse_1", 1},   {"lorry_2", 1},
    {"museum_1", 1},       {"breed_1", 2},        {"magicwood_4", 1},    {"sporemachine_2", 1},
    {"boat_1", 1},         {"automat_1", 1},      {"storehouse_2", 1},   {"breed_2", 1},
    {"goblinhut_1", 1},    {"spawningpool_2", 1}, {"breed_3", 1},        {"lorry_3", 1},
    {"magicwood_5", 1},    {"lorry_1", 3},        {"windmill_1", 1},     {"beehive_1", 1},
    {"museum_2", 1},       {"lorry_4", 1},        {"magicwood_6", 1},    {"sporemachine_1", 2},
    {"lib_1", 1},          {"breed_4", 1},        {"storehouse_3", 1},   {"storehouse_4", 1},
    {"magicwood_7", 1},    {"lorry_1", 4},        {"breed_1", 3},        {"magicwood_8", 1},
    {"spawningpool_3", 1}, {"sporemachine_3", 1}, {"spawningpool_4", 1}, {"sporemachine_4", 1},
    {"breed_5", 1},        {"lorry_5", 1},
};

/// The kinds that run a production from their overlay.
const std::set<std::string> PRODUCERS{"lorry", "breed", "sporemachine", "automat"};

bool isFreeFor(const SeenCell& cell, const std::string& terrain) {
    return cell.terrain == terrain && cell.buildId.empty();
}

}  // namespace

Bot::Bot(Driver& driver, const BotOptions& options)
    : driver(driver),
      options(options),
      sight(driver),
      line(driver, options.log),
      chance(options.seed),
      boards(driver) {}

bool Bot::play() {
    visitEnds = driver.clock.seconds() + static_cast<double>(FIRST_SITTING.count());
    try {
        if (!enterGame()) {
            stuck = "the hub was never reached";
            return false;
        }
        while (!isDone()) {
            if (line.wallDays() > options.mostDays) {
                stuck = fmt::format("not done after {} days", options.mostDays);
                return false;
            }
            if (act()) {
                restsInARow = 0;
            } else if (++restsInARow > MOST_RESTS) {
                stuck = "nothing could be done for " + std::to_string(MOST_RESTS) + " rests";
                return false;
            } else {
                rest();
            }
        }
    } catch (const std::exception& error) {
        stuck = error.what();
        line.note("stuck: " + stuck);
        line.note("the screen: " + driver.state().dump());
        return false;
    }
    return true;
}

bool Bot::act() {
    using Part = bool (Bot::*)();
    static const std::vector<std::pair<const char*, Part>> PARTS{
        {"interruption", &Bot::clearInterruptions},
        {"scene", &Bot::finishScene},
        {"collect", &Bot::collect},
        {"pick", &Bot::pickWild},
        {"water", &Bot::water},
        {"produce", &Bot::produce},
        {"hatch", &Bot::hatch},
        {"challenge", &Bot::challenge},
        {"npcs", &Bot::meetNpcs},
        {"build", &Bot::buildNext},
        {"travel", &Bot::travel},
    };
    if (options.trace) {
        line.note(fmt::format("looking: {} {} cells {} mushrooms {}/{} coins {}", sight.scene(),
                              sight.overlay(), sight.cells().size(), sight.mushrooms().first,
                              sight.mushrooms().second, sight.coins()));
    }
    for (const auto& [name, part] : PARTS) {
        if ((this->*part)()) {
            if (options.trace) line.note(name);
            // A screen that keeps the player busy for ever is a dead end.
            repeats = name == lastPart ? repeats + 1 : 0;
            lastPart = name;
            if (repeats > MOST_REPEATS)
                throw std::runtime_error(fmt::format("'{}' goes on without end", name));
            return true;
        }
    }
    return false;
}

bool Bot::recentlyTried(const std::string& what, std::chrono::seconds within) {
    const double now = driver.clock.seconds();
    const auto tried = triedAt.find(what);
    if (tried != triedAt.end() && now - tried->second < static_cast<double>(within.count())) return true;
    triedAt[what] = now;
    return false;
}

bool Bot::isDone() const {
    if (options.until == Until::FirstDuel) return line.reached("first won duel");
    return line.reached("last medal");
}

// Touches and waiting.

void Bot::settle() {
    driver.wait(350ms);
    driver.waitUntil([this] { return !sight.isChanging(); });
}

void Bot::press(std::string_view id, std::optional<int> number) {
    driver.tap(id, number);
    settle();
}

bool Bot::reaches(std::string_view screen, Millis limit) {
    return driver.waitUntil(
        [&] { return (sight.scene() == screen || sight.overlay() == screen) && !sight.isChanging(); }, limit);
}

bool Bot::landTakesTouches() {
    return driver.waitUntil([this] {
        auto* hub = dynamic_cast<MapScene*>(driver.app.engine.scenes.current());
        return hub && hub->map() && !hub->map()->isLock && !sight.isChanging();
    });
}

bool Bot::bringIntoView(CellPos cell) {
    for (int tries = 0; tries < 4; ++tries) {
        const auto seen = sight.cell(cell);
        if (seen && SAFE_TAP.contains(seen->face)) return true;
        const Point to = seen ? seen->face : Point{LAND_MIDDLE.x, LAND_MIDDLE.y + 200};
        const Point shift = LAND_MIDDLE - to;
        const double length = std::max(1.0, shift.length());
        const double step = std::min(length, 150.0);
        driver.drag(LAND_MIDDLE, LAND_MIDDLE + shift * (step / length), 300ms);
        settle();
    }
    const auto seen = sight.cell(cell);
    return seen && SAFE_TAP.contains(seen->face);
}

bool Bot::tapCell(CellPos cell) {
    if (!landTakesTouches() || !bringIntoView(cell)) {
        line.note(fmt::format("cell {} cannot be brought into view", cellKey(cell)));
        out.insert(sight.land() + cellKey(cell));
        return false;
    }
    driver.tapAt(sight.cell(cell)->face);
    settle();
    return true;
}

// The way in.

bool Bot::enterGame() {
    for (int tries = 0; tries < 60; ++tries) {
        const std::string scene = sight.scene();
        if (scene == "scn_map" && !sight.isChanging()) {
            line.note("on the hub");
            return true;
        }
        if (sight.shows("btnGuest")) {
            press("btnGuest");
        } else if (sight.shows("btnSkip")) {
            press("btnSkip");
        } else if (scene == "scn_mainmenu" && sight.shows("btnStart") && sight.overlay().empty()) {
            press("btnStart");
        } else {
            driver.wait(500ms);
        }
    }
    return false;
}

bool Bot::clearInterruptions() {
    if (sight.hasAlert()) {
        const Alert* alert = driver.app.engine.systemUi.alert();
        line.note("alert: " + alert->title + " / " + alert->message);
        driver.answer(alert->buttons.back());
        settle();
        return true;
    }
    const std::string overlay = sight.overlay();
    if (sight.shows("layerDay1")) {
        // The gift of the day goes over everything, the guide's words included.
        if (sight.isEnabled("btnClaim")) {
            press("btnClaim");
            line.reach("first daily gift");
        } else if (sight.shows("btnClose")) {
            press("btnClose");
        }
        return true;
    }
    if (sight.shows("btnContinue")) {
        if (options.trace) line.note("talk: " + sight.text("lblText"));
        for (int page = 0; page < MOST_PAGES && sight.shows("btnContinue"); ++page) {
            driver.tap("btnContinue");
            driver.wait(200ms);
        }
        if (sight.shows("btnContinue")) {
            std::string shown;
            for (const DisplayObject* element : visibleElements(driver.app.engine.display)) {
                const Rect box = element->contentBounds();
                shown += fmt::format(" {}@{:.0f},{:.0f},{:.0f},{:.0f}", element->id, box.x, box.y, box.width,
                                     box.height);
            }
            line.note("the talk does not go on under '" + sight.overlay() + "'; the screen shows" + shown);
        }
        settle();
        return true;
    }
    if (sight.shows("lblMsg")) {
        line.note("message: " + sight.text("lblMsg"));
        for (const char* id : {"btnOk", "btnOK", "btnCancel", "btnClose"}) {
            if (sight.shows(id)) {
                press(id);
                return true;
            }
        }
    }
    // What Grub's hut earned while the player was away comes in a panel over the land.
    if (overlay == "pop_suspend" ||
        (sight.scene() == "scn_map" && sight.shows("lblMushrooms") && sight.shows("btnClaim"))) {
        line.note("claiming what the hut earned: " + sight.text("lblCoins"));
        press("btnClaim");
        driver.waitUntil([this] { return !sight.shows("lblMushrooms"); }, 3s);
        return true;
    }
    if (overlay == "pop_tutorial") {
        press("btnOK");
        return true;
    }
    if (sight.scene() == "scn_map" && !overlay.empty() && overlay != "pop_talking") {
        line.note("closing " + overlay);
        if (sight.shows("btnClose")) {
            press("btnClose");
            return true;
        }
    }
    return false;
}

bool Bot::finishScene() {
    const std::string scene = sight.scene();
    if (scene == "scn_map" || scene.empty()) return false;
    if (scene == "scn_match3") return playBoard();
    if (scene == "scn_match_duel") return duelScene();
    if (scene == "scn_match_succ") {
        for (const char* id : {"btnOpenbox", "btnClaim", "btnOK"}) {
            if (sight.shows(id) && sight.isEnabled(id)) {
                press(id);
                return true;
            }
        }
        driver.wait(500ms);
        return true;
    }
    if (scene == "scn_appraisal") return appraise();
    if (scene == "scn_goblin_exchange") return exchange();
    if (scene == "scn_match_sporeling_succ") {
        press("btnOK");
        return true;
    }
    for (const char* id : {"btnQuit", "btnBack", "btnClose", "btnOK"}) {
        if (sight.shows(id) && sight.isEnabled(id)) {
            line.note("leaving " + scene + " by " + id);
            press(id);
            return true;
        }
    }
    driver.wait(500ms);
    return true;
}

bool Bot::playBoard() {
    if (sight.overlay() == "pop_match_failed") {
        line.note("lost the board of " + boardFor);
        ++line.boards[boardFor].played;
        boardFor.clear();
        press("btnBack");
        return true;
    }
    boards.start();
    const bool won = boards.playAnyForGoals(chance);
    if (won) {
        line.note("won the board of " + boardFor);
        ++line.boards[boardFor].played;
        ++line.boards[boardFor].won;
        line.reach("first won board");
        boardFor.clear();
    }
    settle();
    return true;
}

bool Bot::duelScene() {
    if (sight.shows("btnOKAuto")) {
        press("btnOKAuto");
        return true;
    }
    if (sight.overlay() == "pop_duel_finish") {
        const bool wasLastRival = rival == std::pair<Amount, Amount>(LAST_MEDAL, RIVALS_A_MEDAL);
        if (!driver.waitUntil([this] { return sight.shows("btnBack") && !sight.isChanging(); }, 10s)) {
            throw std::runtime_error("the duel's end offers no way back");
        }
        const bool won = sight.shows("lblWon");
        ++line.duels.played;
        if (won) {
            ++line.duels.won;
            line.reach("first won duel");
            if (wasLastRival) line.reach("the last rival beaten");
        } else {
            line.note("lost a duel");
        }
        press("btnBack");
        noteMedal();
        return true;
    }
    driver.waitUntil([this] { return sight.overlay() == "pop_duel_finish"; }, 600s);
    return true;
}

void Bot::noteMedal() {
    // The arena shows the medal of the climb.
    const auto medal = static_cast<int>(sight.count("arena_medal"));
    for (int reached = 2; reached <= std::min(medal, LAST_MEDAL); ++reached) {
        line.reach(fmt::format("medal {}", reached));
    }
    if (medal >= LAST_MEDAL) line.reach("last medal");
}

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

bool Bot::pickWild() {
    if (sight.scene() != "scn_map") return false;
    const auto [held, limit] = sight.mushrooms();
    for (const SeenCell& cell : sight.cells()) {
        if (!cell.buildId.starts_with("wildmushroom") || cell.state != MAPCELLSTATE_IDLE) continue;
        const bool givesCoins = cell.buildId == "wildmushroom_1_4";
        if (!givesCoins && limit > 0 && held >= limit) continue;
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
        driver.tap("btnWater");
        driver.wait(100ms);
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
    const Tables& tables = driver.app.mgr_game.tables;
    const BuildingDefinition* building = tables.buildingData.find(buildId);
    if (!building) return std::nullopt;
    const std::string kind = kindOf(buildId);
    std::optional<int> best;
    Amount fewest = std::numeric_limits<Amount>::max();
    for (int page = 1; page <= static_cast<int>(building->production.size()); ++page) {
        const ProductionDefinition* production = tables.productionOf(buildId, page);
        if (!production || production->id == ProductionDefinition::HALT || !affords(*production)) continue;
        if (kind == "breed" || kind == "sporemachine") {
            // Makes what the bag holds least of, so that the pool and Grub find different kinds; spores go
            // by their level, as the higher ones are the scarce ones, until there are plenty.
            Amount has = production->product ? sight.held(production->product->style) : 0;
            const ItemDefinition* item =
                production->product ? tables.itemsData.find(production->product->style) : nullptr;
            if (kind == "sporemachine" && item && has < PLENTY_OF_SPORES) has = -item->level;
            // What the plan's next upgrade still lacks comes before everything else.
            const auto kept = production->product ? reserve.find(production->product->style) : reserve.end();
            if (kept != reserve.end() && sight.held(kept->first) < kept->second) has = FIRST_OF_ALL;
            if (has < fewest || (has == fewest && chance.unit() < 0.5)) {
                fewest = has;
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

bool Bot::produce() {
    if (sight.scene() != "scn_map" || !landTakesTouches()) return false;
    reserve.clear();
    // The guide's first sporeling comes first; then the plan's next upgrades get what they ask for.
    for (const auto& [buildId, building] : line.reached("first sporeling stands") ? openSteps() : Steps()) {
        const BuildingDefinition* now =
            building ? driver.app.mgr_game.tables.buildingData.find(building->buildId) : nullptr;
        if (!now) continue;
        for (const NamedAmount& item : now->upgrade_items) {
            reserve[item.id] = std::max(reserve[item.id], item.amount);
        }
    }
    for (const SeenCell& cell : sight.cells()) {
        if (!PRODUCERS.contains(kindOf(cell.buildId)) || cell.state != MAPCELLSTATE_IDLE) continue;
        if (recentlyTried(sight.land() + cellKey(cell.cell), RETRY_AFTER)) continue;
        if (startProduction(cell)) return true;
    }
    return switchMachines();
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
    const ProductionDefinition* production = driver.app.mgr_game.tables.productionOf(building.buildId, *page);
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
    const int tiles = static_cast<int>(driver.elements("btnProduct").size());
    if (page >= 1 && page <= tiles) press("btnProduct", tiles + 1 - page);
    const ProductionDefinition* production = driver.app.mgr_game.tables.productionOf(building.buildId, page);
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
            driver.app.mgr_game.buildings.getMapSettings(sight.land())[cellKey(cell.cell)];
        if (!page || *page == running.product || !tapCell(cell.cell)) continue;
        if (sight.overlay() == "pop_build_detail_productselect") return selectProduct(cell, *page);
        clearInterruptions();
        return true;
    }
    return false;
}

bool Bot::hatch() {
    if (sight.scene() != "scn_map" || sight.land() != HOME) return false;
    const auto& sporeling = driver.app.mgr_game.sporeling;
    for (const SeenCell& cell : sight.cells()) {
        if (kindOf(cell.buildId) != "spawningpool") continue;
        if (cell.state == MAPCELLSTATE_BUILD_FINISHED) {
            if (!tapCell(cell.cell)) return false;
            clearInterruptions();
            noteBuildings();
            return true;
        }
        if (cell.state == MAPCELLSTATE_PRODUCING || isUnderConstruction(cell.state)) return false;
        const auto living = sporeling.get();
        if (living && living->alive) {
            if (cell.state == MAPCELLSTATE_PRODUCED && !line.reached("first sporeling stands")) {
                line.reach("first sporeling stands");
            }
            return false;
        }
        if (recentlyTried("pool" + cellKey(cell.cell), RETRY_AFTER)) return false;

        const ProductionDefinition* spawn = driver.app.mgr_game.tables.productionOf(cell.buildId, 1);
        const int highest = spawn && spawn->item_filter_level ? *spawn->item_filter_level : 1;
        // The three best different mushrooms that the pool takes, by their places in the bag.
        std::vector<std::pair<int, int>> picks;  // level, place
        const ItemList items = driver.app.mgr_game.bag.getItemsFromBag();
        for (int place = 0; place < static_cast<int>(items.size()); ++place) {
            const ItemDefinition* item = driver.app.mgr_game.tables.itemsData.find(items[place].itemId);
            // What the plan's next upgrades ask for is kept for them.
            const auto kept = reserve.find(items[place].itemId);
            const bool isKept = kept != reserve.end() && items[place].amount <= kept->second;
            if (item && item->isMushroom() && item->level <= highest && !isKept) {
                picks.emplace_back(item->level, place + 1);
            }
        }
        std::ranges::stable_sort(picks, std::greater{}, [](const auto& pick) { return pick.first; });
        if (picks.size() < 3 || sight.coins() < (spawn && spawn->material ? spawn->material->amount : 0)) {
            return false;
        }
        if (!tapCell(cell.cell)) return false;
        if (sight.overlay() != "pop_build_sporeling_production") {
            clearInterruptions();
            return true;
        }
        if (living && sight.shows("btnRemove")) {
            // A sporeling that fell in the arena is let go: a new one is cheaper than reviving it.
            line.note("letting the fallen sporeling go");
            press("btnRemove");
            return true;
        }
        for (int slot = 1; slot <= 3; ++slot) {
            if (!fillSlot(slot, picks[slot - 1].second)) {
                line.note("the bag's page shows no mushroom for the pool's slot " + std::to_string(slot));
                if (sight.shows("btnClose")) press("btnClose");
                return true;
            }
        }
        boardFor = spawn ? spawn->id : "spawn";
        press("btnCreateSporeling");
        if (!reaches("scn_match3", 3s)) {
            line.note("the pool did not start");
            boardFor.clear();
            if (sight.shows("btnClose")) press("btnClose");
        }
        return true;
    }
    return false;
}

bool Bot::fillSlot(int slot, int place) {
    press("btnItem" + std::to_string(slot));
    const auto picked = [this] { return !sight.shows("layerBagMain"); };
    const int shown = static_cast<int>(driver.elements("btnItem").size());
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
    const auto living = driver.app.mgr_game.sporeling.get();
    if (!living || !living->alive || !line.reached("first sporeling stands")) return false;
    if (!tapCell(HOME_ARENA)) return false;
    if (sight.overlay() != "pop_arena") {
        clearInterruptions();
        return true;
    }
    driver.wait(1500ms);  // The medal's celebration.
    if (!sight.shows("btnArenaItem")) {
        press("btnClose");
        return false;
    }
    // The arena shows which rival of which medal comes next.
    rival = {sight.count("arena_medal"), sight.count("arena_current")};
    press("btnArenaItem");
    if (!reaches("pop_match_duel_goal")) throw std::runtime_error("the duel's intro did not open");
    line.reach("first duel");
    press("btnOKAuto");
    return true;
}

bool Bot::meetNpcs() {
    if (sight.scene() != "scn_map" || sight.land() != HOME || !landTakesTouches()) return false;
    // The guide is asked what next now and then; the trades are tried while their goods are at hand.
    if (!recentlyTried("guide", GUIDE_EVERY)) {
        if (tapCell(HOME_GUIDE) && sight.shows("btnContinue")) {
            clearInterruptions();
            line.reach(fmt::format("guide step {}", sight.count("npc_guide")));
            return true;
        }
    }
    if (sight.held("mystery_cap") > 0 && !recentlyTried("appraiser", RETRY_AFTER)) {
        if (meet(HOME_APPRAISER, "scn_appraisal")) return true;
    }
    if (!recentlyTried("goblin", GOBLIN_EVERY)) {
        if (meet(HOME_GOBLIN, "scn_goblin_exchange")) return true;
    }
    if (!recentlyTried("museum", GOBLIN_EVERY)) return donate();
    return false;
}

bool Bot::donate() {
    for (const SeenCell& cell : sight.cells()) {
        if (kindOf(cell.buildId) != "museum" || cell.state != MAPCELLSTATE_IDLE) continue;
        if (!tapCell(cell.cell) || !reaches("pop_museum", 2s)) {
            clearInterruptions();
            return true;
        }
        // Every hall, from the highest open one down, gets what the bag can show in it.
        for (int hall = 0; hall < MOST_HALLS; ++hall) {
            while (sight.isEnabled("btnDonate", 1)) {
                press("btnDonate", 1);
                line.reach("first museum donation");
            }
            const std::string before = sight.text("lblLevel");
            press("btnPrev");
            if (sight.text("lblLevel") == before) break;
        }
        press("btnClose");
        return true;
    }
    return false;
}

bool Bot::meet(CellPos npc, std::string_view trade) {
    for (int taps = 0; taps < 2; ++taps) {
        if (!tapCell(npc)) return false;
        clearInterruptions();
        if (reaches(trade, 2s)) return true;
    }
    return false;
}

bool Bot::appraise() {
    if (sight.isEnabled("btnClaim")) {
        press("btnClaim");
        line.reach("first appraisal");
        return true;
    }
    if (sight.isEnabled("btnBegin") && sight.held("mystery_cap") > 0) {
        press("btnBegin");
        driver.waitUntil([this] { return sight.isEnabled("btnClaim"); }, 10s);
        return true;
    }
    for (const char* id : {"btnOK", "btnClose", "btnQuit"}) {
        if (sight.isEnabled(id)) {
            press(id);
            return true;
        }
    }
    driver.wait(500ms);
    return true;
}

bool Bot::exchange() {
    if (sight.isEnabled("btnOK")) {
        const Amount chests = sight.held("goblin_chest");
        const Amount lanterns = sight.held("mushroom_4_6");
        press("btnOK");
        if (sight.shows("lblMsg")) {
            clearInterruptions();  // He still lacks something.
        } else if (sight.held("goblin_chest") > chests || sight.held("mushroom_4_6") > lanterns) {
            line.reach("first goblin exchange");
            return true;
        }
    }
    if (sight.isEnabled("btnQuit")) press("btnQuit");
    return true;
}

bool Bot::travel() {
    if (sight.scene() != "scn_map" || !landTakesTouches()) return false;
    if (sight.land() == FOREST) {
        line.reach("visited the forest");
        return sail(FOREST_DOCK, "btnMushroomland");
    }
    const auto dock = sight.cell(HOME_DOCK);
    if (!dock || kindOf(dock->buildId) != "boat" || dock->state != MAPCELLSTATE_IDLE) return false;
    if (recentlyTried("forest", FOREST_EVERY)) return false;
    return sail(HOME_DOCK, "btnForestLand");
}

bool Bot::sail(CellPos dock, std::string_view button) {
    if (!tapCell(dock)) return false;
    if (!reaches("pop_travel", 3s) || !sight.shows(button)) {
        clearInterruptions();
        return true;
    }
    press(button);
    reaches("scn_map", 10s);
    settle();
    line.note("sailed to " + sight.land());
    return true;
}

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
    for (const PlanStep& step : PLAN) {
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

bool Bot::buildNext() {
    if (sight.scene() != "scn_map" || sight.land() != HOME || !landTakesTouches()) return false;
    for (const auto& [buildId, building] : openSteps()) {
        // A step that lacks an item or another building is passed over for a while; one that lacks only
        // coins is saved up for.
        const auto lacked = lacking.find(buildId);
        if (lacked != lacking.end() && driver.clock.seconds() - lacked->second < RETRY_AFTER.count())
            continue;
        const BuildingDefinition* target = driver.app.mgr_game.tables.buildingData.find(buildId);
        if (!target) continue;
        if (target->build_cost.gem && sight.gems() < *target->build_cost.gem) continue;
        if (target->build_cost.coin && sight.coins() < *target->build_cost.coin) return false;
        if (recentlyTried("plan " + buildId, PHONE_DOWN)) return false;
        const Outcome done = building ? upgrade(*building) : build(buildId);
        if (done == Outcome::Done) return true;
        // What is ready is collected first; the plan waits for it.
        if (done == Outcome::Busy) return false;
        lacking[buildId] = driver.clock.seconds();
    }
    return false;
}

Bot::Outcome Bot::build(const std::string& buildId) {
    const BuildingDefinition* building = driver.app.mgr_game.tables.buildingData.find(buildId);
    if (!building) return Outcome::Lacking;
    press("btnBuild");
    if (sight.overlay() != "pop_build") return Outcome::Lacking;
    const std::string name = driver.app.core.mgr_lang.getString("build." + buildId + ".name");
    for (int scroll = 0; scroll < 12; ++scroll) {
        const auto names = driver.elements("lblName");
        const auto buttons = driver.elements("btnBuild");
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
        driver.drag({192, 480}, {192, 330}, 300ms);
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
    if (building.state == MAPCELLSTATE_PRODUCED || isUnderConstruction(building.state)) return Outcome::Busy;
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

// Time.

void Bot::rest() {
    if (options.trace) {
        std::string shown;
        for (const DisplayObject* element : visibleElements(driver.app.engine.display)) {
            shown += " " + element->id;
        }
        line.note("resting; the screen shows" + shown);
    }
    const double now = driver.clock.seconds();
    if (now + static_cast<double>(PHONE_DOWN.count()) <= visitEnds) {
        line.away(PHONE_DOWN);
        settle();
        return;
    }
    driver.app.engine.send(AppEvent::Suspend);
    const auto gap = std::chrono::seconds(static_cast<long>(BETWEEN_VISITS.count() - A_VISIT.count()));
    line.away(gap);
    driver.app.engine.send(AppEvent::Resume);
    visitEnds = driver.clock.seconds() + static_cast<double>(A_VISIT.count());
    std::string buildings;
    for (const SeenCell& cell : sight.cells()) {
        if (!cell.buildId.empty() && cell.terrain != "meadow") buildings += " " + cell.buildId;
    }
    line.note(
        fmt::format("back for a visit: {} coins, {} mushrooms, {} rare, spores {}/{}/{}/{}, medal {}, on{}",
                    sight.coins(), sight.mushrooms().first, sight.count("rare_mushroom"),
                    sight.held("spore_1"), sight.held("spore_2"), sight.held("spore_3"),
                    sight.held("spore_4"), sight.count("arena_high_medal"), buildings));
    settle();
}

}  // namespace velmora
