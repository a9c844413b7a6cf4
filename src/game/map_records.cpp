/*
 * Remembers opened chests and one value per map cell, in two text properties of "#"-separated
 * entries. A chest is found by its whole entry, a cell's value by the prefix made of its map and
 * coordinates. Each change reads the entries afresh and writes the full text back; for the cell
 * values, `store` also asks for an upload.
 */
#include "game/map_records.h"

#include <fmt/format.h>

#include "game/cloud_sync.h"
#include "game/record_fields.h"

namespace velmora {

namespace {

constexpr std::string_view CHESTS = "chest_history";
constexpr std::string_view RECORDS = "map_record";

std::string entryOf(const MapRecords::Chest& chest) {
    return fmt::format("{}#{}#{}#{}", chest[0].text(), chest[1].text(), chest[2].text(), chest[3].text());
}

/// All of a cell's entry but its value.
std::string prefixOf(std::string_view mapId, CellPos cell) {
    // The closing "#" matters: the prefix for y 1 must not match the entry of y 12.
    return fmt::format("{}#{}#{}#", mapId, cell.x, cell.y);
}

auto beginsWith(std::string prefix) {
    // The lambda owns its prefix, so a temporary string may be passed in.
    return [prefix = std::move(prefix)](const std::string& entry) { return entry.starts_with(prefix); };
}

}  // namespace

bool MapRecords::checkChest(const Chest& chest) const {
    return std::ranges::count(splitEntries(properties.getString(CHESTS)), entryOf(chest)) > 0;
}

void MapRecords::setChest(const Chest& chest) {
    // Keeps a chest from being listed twice.
    if (checkChest(chest)) return;
    properties.set(CHESTS, closeEntries(splitEntries(properties.getString(CHESTS))) + entryOf(chest));
}

Value MapRecords::getMapRecord(std::string_view mapId, CellPos cell) const {
    const IdList entries = records();
    const std::string prefix = prefixOf(mapId, cell);
    const auto found = std::ranges::find_if(entries, beginsWith(prefix));
    if (found == entries.end()) return {};
    // Everything after the prefix is the value, even if it contains a "#" itself.
    const Value value = found->substr(prefix.size());
    return value.number() ? Value(value.toNumber()) : value;
}

void MapRecords::setMapRecord(std::string_view mapId, CellPos cell, const Value& value) {
    IdList entries = records();
    const std::string prefix = prefixOf(mapId, cell);
    const auto found = std::ranges::find_if(entries, beginsWith(prefix));
    // A cell without a record gets a new entry at the end. Otherwise the entry is replaced where
    // it stands, which keeps one record per cell.
    if (found == entries.end()) return store(closeEntries(entries) + prefix + value.text());
    *found = prefix + value.text();
    store(closeEntries(entries));
}

void MapRecords::clearMapRecord(std::string_view mapId) {
    IdList entries = records();
    // With the "#" included, clearing "cave" leaves the records of "cave2" alone.
    std::erase_if(entries, beginsWith(fmt::format("{}#", mapId)));
    store(closeEntries(entries));
}

IdList MapRecords::records() const {
    return splitEntries(properties.getString(RECORDS));
}

void MapRecords::store(const std::string& text) {
    properties.set(RECORDS, text);
    sync.upload();
}

}  // namespace velmora
