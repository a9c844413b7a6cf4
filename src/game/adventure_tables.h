#pragma once

#include "game/definitions.h"
#include "game/item_record.h"
#include "game/optional_table.h"
#include "platform/geometry.h"

namespace velmora {

/// An errand that one NPC gives and one takes back.
struct QuestDefinition {
    std::string start_npc;
    std::string end_npc;
    std::string require_quest;  ///< Must be finished first; empty is none.
    bool can_repeat = false;
    bool need_concent = false;  ///< Is offered in a message box instead of a dialogue.
    ItemList take_quest_items;
    AmountList items_target;
    AmountList monster_target;  ///< Its order numbers the stored counters.
    std::string battle_target;  ///< The distribution of a battle to win; empty is none.
    ItemList reward_items;
    Amount reward_coins = 0;
};

/// The monsters, the place and the loot of one battle.
struct DistributionRow {
    IdList monsters;
    int level = 1;
    std::vector<int> amount;  ///< The sizes that the stage may have; none is below 1.
    int monster_max = 1;      ///< Alive at once.
    std::string boss;         ///< Empty is none.
    std::string scene;
    ItemList items;
    ItemList rare_items;
};

/// The look of a monster, and its strength at level 1.
struct MonsterDefinition {
    std::vector<PipeTable> ani;  ///< Sets of animation names by action.
    std::string sprite;          ///< A file below "dat/".
    ModuleReplacements model;
    Point scale{1, 1};

    Size size;  ///< Of its body as it is shown.
    double hp = 1;
    double damage = 0;
    double move_speed = 0;  ///< Units a second.
    std::string bullet;
};

/// The tables of quests and battles, which the game of lands and boards does not need.
struct AdventureTables {
    explicit AdventureTables(Core& core);

    OptionalTable<QuestDefinition> questData;            ///< "dat/quest.jsn".
    OptionalTable<DistributionRow> mapDistributionData;  ///< "dat/map_distribution.jsn".
    OptionalTable<MonsterDefinition> monsterData;        ///< "dat/monster.jsn".
};

}  // namespace velmora
