#pragma once

#include "core/json.h"
#include "game/definitions.h"

/// From the JSON of a table's row to its record. A field that is absent or of the wrong kind takes its
/// default; a row that cannot work at all throws `std::invalid_argument`, saying why.
namespace velmora::rows {

AudioDefinition readAudio(const std::string& id, const Json& row);
GameProperty readProperty(const std::string& name, const Json& row);
MapCellDefinition readMapCell(int id, const Json& row);
ItemDefinition readItem(const std::string& id, const Json& row);
BuildingDefinition readBuilding(const std::string& id, const Json& row);
ProductionDefinition readProduction(const std::string& id, const Json& row);
NpcStep readNpcStep(int position, const Json& row);
AchievementDefinition readAchievement(const std::string& id, const Json& row);
SkillDefinition readSkill(const std::string& id, const Json& row);
ArenaRec readRival(int position, const Json& row);
DailyBonusReward readDailyBonus(int day, const Json& row);
WaterLevel readWaterLevel(int level, const Json& row);

/// A field that holds a pipe table.
PipeTable pipe(const Json& row, std::string_view name);
/// A field that holds a pipe table of ids and amounts.
AmountList amounts(const Json& row, std::string_view name);

}  // namespace velmora::rows
