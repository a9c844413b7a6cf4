/*
 * Each land is a text property named by its map, and the questions about it are answered by
 * parsing that text anew, so no copy can go stale. Tasks come from a comparison: what the levels
 * of the magic wood up to the present one ask for, less what stands on the land. Levels and kinds
 * are read out of the building ids through BuildId, while costs of being finished or idle are read
 * from the cell's state.
 */
#include "game/buildings.h"

#include "core/cst.h"
#include "game/cloud_sync.h"
#include "game/record_fields.h"

namespace velmora {

namespace {

Buildings::Definitions inBuildOrder(Buildings::Definitions buildings) {
    // The sort is stable, so buildings with an equal build_sort keep the order in which they were
    // gathered.
    std::ranges::stable_sort(buildings, {}, &BuildingDefinition::build_sort);
    return buildings;
}

}  // namespace

MapSettings Buildings::getMapSettings(std::string_view map) const {
    MapSettings records;
    int position = 0;
    for (const std::string& part : sptools::splitString(properties.getString(map), "|")) {
        // Counted before the skip, so an empty part still uses up a number: in "a||b" the second
        // cell gets 3.
        ++position;
        if (part.empty()) continue;
        const RecordFields pieces(part, ":");
        MapItemRecord record = parseMapItem(pieces[1].text()).value_or(MapItemRecord());
        record.sid = position;
        // A cell without a building keeps its key but gets a wholly default record, without the
        // number just set.
        records[pieces[0].text()] = record.buildId.empty() ? MapItemRecord() : record;
    }
    return records;
}

void Buildings::setMapSettings(std::string_view map, const MapSettings& records) {
    std::string text;
    for (const auto& [key, record] : records) {
        text += key + ':' + mapItem2Str(record) + '|';
    }
    properties.set(map, text);
    sync.upload();
}

bool Buildings::isBuildingExists(std::string_view map, std::string_view buildId) const {
    return std::ranges::any_of(getMapSettings(map),
                               [&](const auto& cell) { return cell.second.buildId == buildId; });
}

int Buildings::getBuildingCount(std::string_view map, std::string_view buildId) const {
    const BuildId wanted = BuildId::parse(buildId);
    if (!wanted.level) return 0;
    int count = 0;
    for (const auto& [key, record] : getMapSettings(map)) {
        const BuildId built = BuildId::parse(record.buildId);
        // A built id without a level compares below every level and is not counted. With level 2
        // wanted, finished buildings of levels 2 and 3 count and one of level 1 does not.
        if (built.base == wanted.base && built.level >= wanted.level && !isUnderConstruction(record.state))
            ++count;
    }
    return count;
}

Buildings::Definitions Buildings::getAvailableBuild() const {
    Definitions available;
    for (const auto& [id, building] : buildingData) {
        if (building.can_build) available.push_back(&building);
    }
    return inBuildOrder(std::move(available));
}

std::optional<Buildings::Magicwood> Buildings::getMagicwoodId(std::string_view map) const {
    // The underscore keeps out kinds whose name only begins alike: "tree_" does not match
    // "treehouse_1".
    const std::string prefix = baseName(map) + '_';
    for (const auto& [key, record] : getMapSettings(map)) {
        if (record.buildId.starts_with(prefix)) return Magicwood{record.buildId, record.state};
    }
    return std::nullopt;
}

int Buildings::getMagicwoodLevel(std::string_view map) const {
    const auto wood = getMagicwoodId(map);
    // Two guards keep the result at 1 or more: one for an id without a level, one for a stored
    // level below 1.
    return wood ? std::max(1, BuildId::parse(wood->buildId).level.value_or(1)) : 1;
}

Buildings::Definitions Buildings::getBuildingTask(std::string_view map) const {
    const auto wood = getMagicwoodId(map);
    // While the magic wood is being built, the land has no tasks.
    if (!wood || isUnderConstruction(wood->state)) return {};

    auto wanting = requiredBuildings(map);
    for (const auto& [key, record] : getMapSettings(map)) {
        // Buildings still under construction count here, unlike in getBuildingCount, so a task
        // goes away once its building is begun. A kind that was not asked for gets an entry below
        // zero, which the shortfall test drops.
        if (!isWildMushroom(record.buildId)) --wanting[BuildId::parse(record.buildId).base];
    }
    Definitions tasks;
    for (const auto& [base, shortfall] : wanting) {
        const BuildingDefinition* first = buildingData.find(BuildId::join(base, 1));
        // A kind appears once however many are short: 3 wanted with 1 standing gives one entry.
        if (first && shortfall > 0) tasks.push_back(first);
    }
    return inBuildOrder(std::move(tasks));
}

void Buildings::addBuildTask(std::string_view map, std::string_view buildId) {
    const std::string name = std::string(map) + "_task";
    PipeTable counts = properties.getTable(name);
    counts.set(buildId, addAmounts(toAmount(counts[buildId]), 1));
    properties.setTable(name, counts);
}

BuildEffects Buildings::getBuildEffect() const {
    BuildEffects effects;
    for (const std::string& map : cst::MAP_LIST) {
        for (const auto& [key, record] : getMapSettings(map)) {
            const BuildingDefinition* building = buildingData.find(record.buildId);
            // A building at work or under construction adds nothing, and a stored id without a
            // definition is passed over.
            if (building && record.state == MAPCELLSTATE_IDLE) effects.add(building->build_effect);
        }
    }
    return effects;
}

std::string Buildings::baseName(std::string_view map) const {
    return properties.getString(std::string(map) + "_base_name");
}

std::map<std::string, Amount> Buildings::requiredBuildings(std::string_view map) const {
    const std::string wood = baseName(map);
    const int level = getMagicwoodLevel(map);
    std::map<std::string, Amount> required;
    // Through the table rather than the levels, since the stored level may be any number.
    for (const auto& [id, building] : buildingData) {
        // The demands of all levels reached add up: if level 1 asks for 2 of a kind and level 2
        // for 1 more, a wood of level 2 requires 3.
        if (building.base != wood || building.level > level) continue;
        for (const auto& [base, count] : building.task) {
            required[base] = addAmounts(required[base], count);
        }
    }
    return required;
}

}  // namespace velmora
