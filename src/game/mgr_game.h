#pragma once

#include "game/achievements.h"
#include "game/buildings.h"
#include "game/cloud_sync.h"
#include "game/crafting.h"
#include "game/hero_skills.h"
#include "game/hex_rings.h"
#include "game/map_file.h"
#include "game/map_monsters.h"
#include "game/map_records.h"
#include "game/match_rec.h"
#include "game/quests.h"
#include "game/sporeling.h"
#include "game/tutorial.h"

namespace velmora {

/// The game's content, the player's progress and the rules between them. It draws nothing.
class GameManager {
    Tables ownTables;

public:
    /// Reads the tables and leaves the settings alone. Throws a `TableError` for one that cannot be used.
    explicit GameManager(Core& core);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    /// Once the settings are loaded: gives a new player the defaults, and starts the game time.
    void init();

    const Tables& tables = ownTables;
    const HexRings rings;
    GameHooks hooks;
    Properties properties;
    Achievements achievements;
    CloudSync sync;
    Bag bag;
    Buildings buildings;
    Sporeling sporeling;

    // The hero of the adventure mode.
    const HeroTables heroTables;
    Equipment equipment;
    Buffs buffs;
    Hero hero;
    HeroSkills skills;
    Crafting crafting;
    Tutorial tutorial;

    // Its world.
    const AdventureTables adventureTables;
    MapRecords mapRecords;
    MapMonsters mapMonsters;
    Quests quests;

    // Short ways to what every screen needs of `properties` and `achievements`.
    void set(std::string_view name, const Value& value) { properties.set(name, value); }
    void add(std::string_view name, Amount amount) { properties.add(name, amount); }
    Value get(std::string_view name) const { return properties.get(name); }
    Amount getInt(std::string_view name) const { return properties.getInt(name); }
    bool getBool(std::string_view name) const { return properties.getBool(name); }
    std::string getString(std::string_view name) const { return properties.getString(name); }
    void sum(std::string_view statistic, Amount amount = 1) { achievements.sum(statistic, amount); }
    /// `const auto batch = mgr_game.batch();` makes one save of a price and what it buys.
    Properties::Batch batch() { return Properties::Batch(properties); }

    /// Every board text of the tables makes a board.
    std::optional<MatchRec> getMatchRec(std::string_view text);
    /// One of a production's boards, drawn at random, with its `productionId`; none when it has none.
    std::optional<MatchRec> drawMatchRec(const ProductionDefinition& production);
    std::optional<MapFile> loadMap(std::string_view name) const;
    /// The item's name, after the word for its quality when one is given.
    std::string getItemCaption(std::string_view itemId, std::optional<int> quality = {}) const;
    /// Gives a mushroom other body parts until the program ends. Nothing is stored.
    void setItemModel(const std::string& itemId, ModuleReplacements model);
    /// True when a roll from 1 to 100 is below the percentage.
    bool testRate(double percentage);

    /// Since the application started.
    Millis getTimer() const;
    /// Since `init`.
    Millis getGameTime() const { return getTimer() - beginTime; }
    /// The server's time when it is known, and otherwise the device's.
    Epoch getTimeStamp() const;

    void log(std::string text) { consoleHistory.push_back(std::move(text)); }
    std::vector<std::string> consoleHistory;

private:
    Core& core;
    Millis beginTime{};
};

}  // namespace velmora
