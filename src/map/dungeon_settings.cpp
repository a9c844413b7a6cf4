/*
 * Turns one region's record into typed settings and decides whether a dungeon can be built from
 * them. Parsing does not reject anything itself, so isUsable has to be asked before the numbers
 * are used as sizes.
 */
#include "map/dungeon_settings.h"

namespace velmora {

namespace {

constexpr int MIN_CELL_SIZE = 2;
constexpr int MAX_CELL_SIZE = 64;
// With rooms of 64 cells this caps a map at 2048 by 2048 cells.
constexpr int MAX_ROOMS_ACROSS = 32;

PipeTable tableOf(const Json& record, std::string_view name) {
    return tinyutils::parseTable(json::text(record, name));
}

// Entries that are not numbers are dropped, so a list may come out shorter than written, or empty.
std::vector<int> numbersOf(const Json& record, std::string_view name) {
    std::vector<int> numbers;
    for (const Value& entry : tableOf(record, name).list()) {
        if (entry.number()) numbers.push_back(entry.toInt());
    }
    return numbers;
}

}  // namespace

DungeonSettings DungeonSettings::parse(const Json& record) {
    // Missing sizes fall back on the member initialisers, so those are the one place to change
    // them.
    const DungeonSettings defaults;
    return {.cell_size = json::integer(record, "cell_size", defaults.cell_size),
            .width = json::integer(record, "width", defaults.width),
            .height = json::integer(record, "height", defaults.height),
            .terrain = numbersOf(record, "terrain"),
            .block = numbersOf(record, "block"),
            .map_distribution = numbersOf(record, "map_distribution"),
            .blocked_decorate = tableOf(record, "blocked_decorate"),
            .unblocked_decorate = tableOf(record, "unblocked_decorate"),
            .start_pos = tableOf(record, "start_pos"),
            .end_pos = tableOf(record, "end_pos"),
            .bonfire = json::flag(record, "bonfire"),
            .fate_tower = json::flag(record, "fate_tower")};
}

// MapGenerator relies on these limits: it picks floors from terrain, its pickCell skips a room's
// last column and row and so needs a side of 2, and with a single room its middleRoom() would be
// 0, which is no valid room number.
bool DungeonSettings::isUsable() const {
    const auto fits = [](int rooms) { return rooms >= 1 && rooms <= MAX_ROOMS_ACROSS; };
    return fits(width) && fits(height) && width * height >= 2 && cell_size >= MIN_CELL_SIZE &&
           cell_size <= MAX_CELL_SIZE && !terrain.empty();
}

}  // namespace velmora
