/*
 * Turns the JSON rows of quests, battles and monsters into typed definitions, one reader for each
 * table. The constructor pairs each reader with its data file. The readers also bring values into
 * range, such as sizes and levels of at least 1, so that code using the rows need not check for
 * these.
 */
#include "game/adventure_tables.h"

#include "game/record_fields.h"
#include "game/row_readers.h"

namespace velmora {

namespace {

using json::number;
using json::text;

// Stands in for a width or a height that the row lacks.
constexpr double USUAL_MONSTER_SIDE = 50;

QuestDefinition readQuest(const std::string& /*id*/, const Json& row) {
    // `battle_target` is read as a pipe table of which only the "distribution" entry is kept.
    // `reward_coins` loses its fraction and is held within `MAX_AMOUNT`.
    return {.start_npc = text(row, "start_npc"),
            .end_npc = text(row, "end_npc"),
            .require_quest = text(row, "require_quest"),
            .can_repeat = json::flag(row, "can_repeat"),
            .need_concent = json::flag(row, "need_concent"),
            .take_quest_items = parseItemList(text(row, "take_quest_items")),
            .items_target = rows::amounts(row, "items_target"),
            .monster_target = rows::amounts(row, "monster_target"),
            .battle_target = rows::pipe(row, "battle_target")["distribution"].text(),
            .reward_items = parseItemList(text(row, "reward_items")),
            .reward_coins = toAmount(json::value(row, "reward_coins"))};
}

std::vector<int> readStageSizes(const Json& row) {
    std::vector<int> sizes;
    for (const std::string& size : splitEntries(text(row, "amount"))) {
        // An entry of 0 or less becomes 1.
        sizes.push_back(std::max(1, Value(size).toInt()));
    }
    // A row that lists no sizes gets the single size 1, so the list is never empty and a size can
    // be drawn from it without a check.
    return sizes.empty() ? std::vector{1} : sizes;
}

DistributionRow readDistribution(const std::string& /*id*/, const Json& row) {
    return {.monsters = splitEntries(text(row, "monsters")),
            .level = std::max(1, json::integer(row, "level")),
            .amount = readStageSizes(row),
            .monster_max = std::max(1, json::integer(row, "monster_max")),
            .boss = text(row, "boss"),
            .scene = text(row, "scene"),
            .items = parseItemList(text(row, "items")),
            .rare_items = parseItemList(text(row, "rare_items"))};
}

std::vector<PipeTable> readAnimationSets(const Json& row) {
    std::vector<PipeTable> sets;
    // "#" parts the sets, and each set is a pipe table of its own: two tables joined by one "#"
    // give two sets.
    for (const std::string& set : sptools::splitString(text(row, "ani"), "#")) {
        sets.push_back(tinyutils::parseTable(set));
    }
    return sets;
}

MonsterDefinition readMonster(const std::string& /*id*/, const Json& row) {
    const PipeTable scale = rows::pipe(row, "scale");
    // The fallbacks keep a sparse row usable: a scale that names only `x` leaves `y` at 1, and a
    // monster without `hp` has 1 rather than none.
    return {.ani = readAnimationSets(row),
            .sprite = text(row, "sprite"),
            .model = parseModuleReplacements(text(row, "model")),
            .scale = {scale["x"].toNumber(1), scale["y"].toNumber(1)},
            .size = {number(row, "width", USUAL_MONSTER_SIDE), number(row, "height", USUAL_MONSTER_SIDE)},
            .hp = number(row, "hp", 1),
            .damage = number(row, "damage"),
            .move_speed = number(row, "move_speed"),
            .bullet = text(row, "bullet")};
}

}  // namespace

AdventureTables::AdventureTables(Core& core)
    : questData(core, "dat/quest.jsn", readQuest),
      mapDistributionData(core, "dat/map_distribution.jsn", readDistribution),
      monsterData(core, "dat/monster.jsn", readMonster) {}

}  // namespace velmora
