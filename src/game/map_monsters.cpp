/*
 * Keeps the monsters met on the maps as one text property, with "|" between entries and "#"
 * between fields. Readers go through a parsed copy that is renewed when the text has changed.
 * Writers build a new text from that copy and hand it to `store`, which sets the property and then
 * asks for an upload. Choosing a monster for a map style is separate and reads the tables alone.
 */
#include "game/map_monsters.h"

#include <fmt/format.h>

#include "core/cst.h"
#include "game/cloud_sync.h"
#include "game/record_fields.h"

namespace velmora {

namespace {

constexpr std::string_view STACK = "map_monster_stack";
constexpr std::ptrdiff_t SEPARATORS_PER_ENTRY = 5;

MapMonsters::Stack parseStack(std::string_view text) {
    MapMonsters::Stack stack;
    for (const std::string& entry : splitEntries(text)) {
        // Six fields need exactly five separators. An entry with more or fewer is dropped here,
        // and so vanishes from the stored text at the next write.
        if (std::ranges::count(entry, '#') != SEPARATORS_PER_ENTRY) continue;
        const RecordFields fields(entry);
        stack.push_back({.mapId = fields[0].text(),
                         .monsterId = fields[1].text(),
                         .level = fields[2].toInt(),
                         .isDead = fields[3].toInt() == 1,
                         .cell = {fields[4].toInt(), fields[5].toInt()}});
    }
    return stack;
}

std::string entryOf(const MapMonster& monster) {
    return fmt::format("{}#{}#{}#{:d}#{}#{}", monster.mapId, monster.monsterId, monster.level, monster.isDead,
                       monster.cell.x, monster.cell.y);
}

std::string textOf(std::span<const MapMonster> stack) {
    std::string text;
    for (const MapMonster& monster : stack) {
        // Each entry is closed with "|", so another can be appended directly, as
        // `addToMapMonsterStack` does.
        text += entryOf(monster) + '|';
    }
    return text;
}

}  // namespace

const MapMonsters::Stack& MapMonsters::getMapMonsterStack() const {
    // `cachedStack` is always the parsed form of `cachedText`. Comparing the whole text also
    // catches a change to the property that did not come through this class. Both start empty,
    // which fits a property that is not yet set.
    if (std::string text = properties.getString(STACK); text != cachedText) {
        cachedStack = parseStack(text);
        // Moved only after parsing, since the move gives the text away.
        cachedText = std::move(text);
    }
    return cachedStack;
}

bool MapMonsters::checkMapMonsterExists(std::string_view mapId, CellPos cell) const {
    return checkMapMonsterListExists(mapId, std::array{cell});
}

bool MapMonsters::checkMapMonsterListExists(std::string_view mapId, std::span<const CellPos> cells) const {
    return std::ranges::any_of(getMapMonsterStack(), [&](const MapMonster& monster) {
        return monster.mapId == mapId && std::ranges::count(cells, monster.cell) > 0;
    });
}

bool MapMonsters::addToMapMonsterStack(const std::string& mapId, const std::string& monsterId, int level,
                                       CellPos cell) {
    if (checkMapMonsterExists(mapId, cell)) return false;
    const std::span older(getMapMonsterStack());
    // One place is left for the new monster, so a full stack loses its first, oldest entry. A
    // shorter stack is kept whole.
    const std::size_t kept = std::min<std::size_t>(older.size(), cst::MONSTER_STACK_MAX - 1);
    // The whole text is built before `store` runs, while the span into the cached stack still
    // holds.
    store(textOf(older.last(kept)) + entryOf({mapId, monsterId, level, false, cell}));
    return true;
}

void MapMonsters::modifyMapMonsterState(std::string_view mapId, CellPos cell, bool isDead) {
    // A copy, because the cached stack is read-only here. The cache catches up by itself once the
    // new text is stored.
    Stack stack = getMapMonsterStack();
    for (MapMonster& monster : stack) {
        if (monster.mapId == mapId && monster.cell == cell) monster.isDead = isDead;
    }
    store(textOf(stack));
}

void MapMonsters::clearMapMonsterState(std::string_view mapId) {
    Stack stack = getMapMonsterStack();
    std::erase_if(stack, [&](const MapMonster& monster) { return monster.mapId == mapId; });
    store(textOf(stack));
}

void MapMonsters::rebornMonsters() {
    const CellPos player{properties.get("map_pos_x").toInt(), properties.get("map_pos_y").toInt()};
    Stack stack = getMapMonsterStack();
    // Monsters on the player's cell are removed before the rest are revived, so none of them comes
    // back to life there.
    std::erase_if(stack, [&](const MapMonster& monster) { return monster.cell == player; });
    for (MapMonster& monster : stack) {
        monster.isDead = false;
    }
    store(textOf(stack));
}

std::optional<std::string> MapMonsters::getMapMonsterFromStyle(const Value& style) {
    const DistributionRow* row = tables.mapDistributionData->find(style.text());
    if (!row) return std::nullopt;
    // A boss takes precedence over the list. The random draw is reached only with a list that has
    // something in it.
    if (!row->boss.empty()) return row->boss;
    if (row->monsters.empty()) return std::nullopt;
    return random.pick(row->monsters);
}

void MapMonsters::store(const std::string& text) {
    properties.set(STACK, text);
    sync.upload();
}

}  // namespace velmora
