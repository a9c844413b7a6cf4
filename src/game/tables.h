#pragma once

#include <memory>

#include "game/definitions.h"
#include "game/table.h"

namespace velmora {

/// The game's fixed content, read once from "res/dat/".
struct Tables {
    /// Throws a `TableError` for the first file that cannot be used.
    static Tables load(const ResourceManager& mgr_res);

    Table<AudioDefinition> audioData;
    Table<GameProperty> basePropertiesData;
    NumberedTable<MapCellDefinition> mapCellData;
    Table<ItemDefinition> itemsData;
    Table<BuildingDefinition> buildingData;
    Table<ProductionDefinition> productionData;
    NumberedTable<NpcStep> npcData;
    Table<AchievementDefinition> achievementData;
    Table<SkillDefinition> skillData;
    NumberedTable<ArenaRec> arenaData;
    NumberedTable<DailyBonusReward> dailyBonusData;
    NumberedTable<WaterLevel> waterData;  ///< Never empty.
    /// The five ring files as they are; one that cannot be read is JSON's null.
    std::vector<std::shared_ptr<const Json>> senaryData;

    /// A level outside the table counts as the nearest one inside.
    const WaterLevel& waterLevel(Amount level) const;
    /// The entry at a position, from 1, of a building's production list; null when there is none.
    const ProductionDefinition* productionOf(std::string_view buildId, int position) const;
};

}  // namespace velmora
