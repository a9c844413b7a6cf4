/*
 * Fills the game's content tables by pairing each data file with the function that reads its rows,
 * and answers lookups that need a rule of their own. A TableError ends the load, so no half-filled
 * result is returned. The ring files are more lenient: where one yields nothing, a JSON null takes
 * its place.
 */
#include "game/tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/mgr_res.h"
#include "game/row_readers.h"

namespace velmora {

namespace {

constexpr int SENARY_FILES = 5;

NumberedTable<WaterLevel> readWaterLevels(const ResourceManager& mgr_res) {
    constexpr std::string_view FILE_NAME = "dat/water.jsn";
    auto levels = readTable(mgr_res, FILE_NAME, rows::readWaterLevel);
    // waterLevel clamps to the range from 1 to the row count, which needs at least one row.
    if (levels.size() == 0) throw TableError(FILE_NAME, "it has no rows");
    return levels;
}

std::vector<std::shared_ptr<const Json>> readSenaryFiles(const ResourceManager& mgr_res) {
    std::vector<std::shared_ptr<const Json>> files;
    for (int ring = 1; ring <= SENARY_FILES; ++ring) {
        auto decoded = mgr_res.readObjfromFile(fmt::format("dat/senary_{}.jsn", ring));
        // The null placeholder keeps ring n at index n - 1 even when an earlier ring could not be
        // read.
        files.push_back(std::make_shared<Json>(std::move(decoded).value_or(Json())));
    }
    return files;
}

}  // namespace

Tables Tables::load(const ResourceManager& mgr_res) {
    Tables tables;
    tables.audioData = readTable(mgr_res, "dat/audio.jsn", rows::readAudio);
    tables.basePropertiesData = readTable(mgr_res, "dat/base_properties.jsn", rows::readProperty);
    // This file is a map with numeric keys, so its ids may have gaps, unlike those of the lists.
    tables.mapCellData = readTable(mgr_res, "dat/map_cell.jsn", rows::readMapCell, TableForm::MapByNumber);
    tables.itemsData = readTable(mgr_res, "dat/items.jsn", rows::readItem);
    tables.buildingData = readTable(mgr_res, "dat/map_building.jsn", rows::readBuilding);
    tables.productionData = readTable(mgr_res, "dat/production.jsn", rows::readProduction);
    tables.npcData = readTable(mgr_res, "dat/npc.jsn", rows::readNpcStep);
    tables.achievementData = readTable(mgr_res, "dat/achievement.jsn", rows::readAchievement);
    tables.skillData = readTable(mgr_res, "dat/skill.jsn", rows::readSkill);
    tables.arenaData = readTable(mgr_res, "dat/arena.jsn", rows::readRival);
    tables.dailyBonusData = readTable(mgr_res, "dat/dailybonus.jsn", rows::readDailyBonus);
    tables.waterData = readWaterLevels(mgr_res);
    tables.senaryData = readSenaryFiles(mgr_res);
    return tables;
}

const WaterLevel& Tables::waterLevel(Amount level) const {
    // With 5 rows, level 0 gives row 1 and level 9 gives row 5. The clamp comes before the cast,
    // so a huge level cannot be cut short.
    return waterData.at(static_cast<int>(std::clamp<Amount>(level, 1, waterData.size())));
}

const ProductionDefinition* Tables::productionOf(std::string_view buildId, int position) const {
    const BuildingDefinition* building = buildingData.find(buildId);
    if (!building || position < 1 || position > std::ssize(building->production)) return nullptr;
    return productionData.find(building->production[position - 1]);
}

}  // namespace velmora
