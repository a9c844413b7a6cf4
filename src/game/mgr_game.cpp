/*
 * Ties the parts of the game together: it builds them around one set of tables and one
 * `Properties`, and adds the helpers that also need the core, such as random draws, captions and
 * time. Construction only wires the parts up. `init` must follow once the settings are loaded,
 * because game time, and with it the server-based time stamp, counts from there.
 */
#include "game/mgr_game.h"

#include <fmt/format.h>

#include "core/core.h"

namespace velmora {

// Members are initialised in the order the header declares them, whatever the order here. A member
// whose constructor uses another must therefore be declared after it, as `hero` is after `buffs`
// and `equipment`.
GameManager::GameManager(Core& core)
    : ownTables(Tables::load(core.mgr_res)),
      properties(tables.basePropertiesData, core.mgr_settings, core.log),
      achievements(tables.achievementData, properties, hooks),
      sync(core, properties, achievements, hooks),
      bag(tables.itemsData, properties, sync),
      buildings(tables.buildingData, properties, sync),
      sporeling(tables.itemsData, properties),
      heroTables(core),
      equipment(tables.itemsData, properties, bag),
      buffs(properties, core.engine.host.wallClock),
      hero(tables, heroTables, properties, buffs, equipment),
      skills(tables.skillData, heroTables, properties, hero, hooks),
      crafting(tables.itemsData, heroTables, properties, core.engine.random, hooks),
      tutorial(properties),
      adventureTables(core),
      mapRecords(properties, sync),
      mapMonsters(adventureTables, properties, sync, core.engine.random),
      quests(tables.itemsData, adventureTables, properties, bag),
      core(core) {
    // The lambda looks up the hero's items only when it is called. It holds `this`, which stays
    // valid because the manager cannot be copied or moved.
    ownTables.itemsData.setAnnex(
        [this]() -> const Table<ItemDefinition>& { return *heroTables.heroItemsData; });
}

void GameManager::init() {
    properties.seedDefaults();
    beginTime = getTimer();
}

std::optional<MatchRec> GameManager::getMatchRec(std::string_view text) {
    // The qualified name reaches the free function; a plain `getMatchRec` would find this method
    // instead.
    return velmora::getMatchRec(text, core.engine.random);
}

std::optional<MatchRec> GameManager::drawMatchRec(const ProductionDefinition& production) {
    // Leaves before the draw, which needs at least one board text.
    if (production.match_game.empty()) return std::nullopt;
    auto match = getMatchRec(core.engine.random.pick(production.match_game));
    if (match) match->productionId = production.id;
    return match;
}

std::optional<MapFile> GameManager::loadMap(std::string_view name) const {
    return velmora::loadMap(core.engine.host.directories, name);
}

std::string GameManager::getItemCaption(std::string_view itemId, std::optional<int> quality) const {
    std::string name = itemId.empty() ? "" : core.mgr_lang.getString(fmt::format("item.{}.name", itemId));
    if (!quality) return name;
    const std::string word = core.mgr_lang.getString(fmt::format("text.quality.{}", *quality));
    return word.empty() ? name : word + ' ' + name;
}

void GameManager::setItemModel(const std::string& itemId, ModuleReplacements model) {
    // `tables` is a read-only reference to this same object, so the new model shows to everyone
    // who reads the item there.
    ownTables.itemsData.edit(itemId).model = std::move(model);
}

bool GameManager::testRate(double percentage) {
    return core.engine.random.between(1, 100) < percentage;
}

Millis GameManager::getTimer() const {
    return core.lifetime.now();
}

Epoch GameManager::getTimeStamp() const {
    const Value serverTime = core.mgr_settings.get("svr_time");
    if (serverTime.isNone()) return core.engine.host.wallClock.now();
    // Takes the server's time as that of `init` and adds the whole seconds since: 1000 with 90.5
    // seconds of game time gives 1090. A device clock changed during play has no effect on this
    // branch.
    return toAmount(serverTime) + std::chrono::duration_cast<std::chrono::seconds>(getGameTime()).count();
}

}  // namespace velmora
