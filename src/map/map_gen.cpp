/*
 * Builds a dungeon in memory and writes it out as a map file. gen lays a random floor, finds a
 * path of rooms, walls and furnishes the grid room by room, and then sets the start and the two
 * end markers. Each step works on the cells that the former one left, so the order is fixed. The
 * random draws come from one generator seeded at the beginning, so adding, dropping or moving a
 * draw changes what a given seed yields.
 */
#include "map/map_gen.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/core.h"
#include "game/mgr_game.h"
#include "map/dungeon_path.h"
#include "map/map_geometry.h"

namespace velmora {

namespace {

constexpr int MAX_SEED = 100'000;
constexpr int MAX_INTENSITY = 3;

// Rolls are from 1 to 100.
constexpr int DECORATE_FROM_ROLL = 80;
// A decoration blocks its cell on 81 of the 100 rolls. It comes about at all on 21 of them, those
// from 80 up.
constexpr int BLOCKING_FROM_ROLL = 20;
// Strictly below, so 9 rolls in 100 succeed.
constexpr int LANDMARK_BELOW_ROLL = 10;
/// A decoration total at which a room gets no more.
constexpr int UNDECORATED = 99;

constexpr int BONFIRE_LAYER = 67;
constexpr int FATE_TOWER_TERRAIN = 6;
constexpr int FATE_TOWER_LAYER = 168;

// A key that the look lacks leaves the cell's own value in place, as that value is passed as the
// fallback.
void applyLook(MapDataCell& cell, const PipeTable& look) {
    cell.terrain = look["terrain"].toInt(cell.terrain);
    cell.layers[0] = look["layer"].toInt(cell.layers[0]);
}

}  // namespace

// Members are set in the order of their declaration. The settings are therefore looked up by the
// region member, since the name has been moved from by then, and faults exists before events
// reports to it.
MapGenerator::MapGenerator(Core& core, const GameManager& mgr_game, const Json& mapGenData, std::string name,
                           std::optional<int> seed)
    : region(std::move(name)),
      settings(DungeonSettings::parse(json::field(mapGenData, region))),
      seed(seed ? *seed : core.engine.random.between(1, MAX_SEED)),
      core(core),
      mgr_game(mgr_game),
      random(core.engine.random),
      faults(core),
      events(core.mgr_res, faults) {}

bool MapGenerator::gen() {
    if (!settings.isUsable()) return fail("its settings are missing or unusable");
    // Seeding on every call lets a second gen() start from the same point as the first.
    random.seed(seed);
    fillFloor();
    rooms = buildDungeonPath(settings.width, settings.height, random);
    if (rooms.empty()) return fail("no path leads through enough of its rooms");

    // These belong to the previous run. Left as they were, they would keep a second dungeon from
    // getting its landmarks.
    bonfireRoom.reset();
    hasFateTower = false;
    for (int column = 1; column <= settings.width; ++column) {
        for (int row = 1; row <= settings.height; ++row) {
            layOutRoom({column, row});
        }
    }

    Json properties{{"region", region},
                    {"seed", seed},
                    {"version", json::fromValue(mgr_game.get("version_mapgen"))},
                    {"gen", true}};
    // The start goes into the middle of the path and the markers into its two ends: with 7 rooms
    // these are room 3 and rooms 1 and 7. The first one that finds no cell stops the rest.
    if (!placeStart(properties) || !placeMarker(rooms.front(), settings.start_pos, properties) ||
        !placeMarker(rooms.back(), settings.end_pos, properties)) {
        return fail("its rooms have no space for the start and the markers");
    }
    map.properties = std::make_shared<const Json>(std::move(properties));
    const Path file = core.engine.host.directories.documents / MapFile::DUNGEON_FILE;
    // The file is touched only here, so the failures above leave the old one as it was.
    return replaceFile(file, encodeMap(map)) || fail("its file cannot be written");
}

bool MapGenerator::fail(std::string_view reason) const {
    core.log.error({fmt::format("No dungeon for the region \"{}\": {}", region, reason)});
    return false;
}

// Cells are stored row by row, as cellAt expects. On a map 18 cells wide, the cell at x 2, y 3 has
// the index 2 * 18 + 1 = 37.
void MapGenerator::fillFloor() {
    map = {.width = settings.width * settings.cell_size,
           .height = settings.height * settings.cell_size,
           .layerCount = 1,
           .name = "dungeon"};
    for (int i = 0; i < map.width * map.height; ++i) {
        // Drawn in a statement of its own, which fixes its place before the draw of the terrain.
        const int intensity = random.between(0, MAX_INTENSITY);
        map.cells.push_back(
            {.terrain = random.pick(settings.terrain), .intensity = intensity, .layers = {0}});
    }
}

void MapGenerator::layOutRoom(CellPos room) {
    const auto onPath = std::ranges::find(rooms, room);
    // A room off the path is filled with wall, column by column.
    if (onPath == rooms.end()) {
        for (int x = 1; x <= settings.cell_size; ++x) {
            drawLine(room, {x, 1}, {x, settings.cell_size});
        }
        return;
    }
    const int number = static_cast<int>(onPath - rooms.begin()) + 1;
    drawWalls(number);
    furnish(number);
}

// Both ends are included and may come in either order. Cells beyond the map are skipped, and
// without wall layers in the settings a cell is blocked but keeps its look.
bool MapGenerator::drawLine(CellPos room, CellPos from, CellPos to) {
    if (from.x != to.x && from.y != to.y) return false;
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
        for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) {
            const CellPos pos = cellOf(room, {x, y});
            if (!map.cellAt(pos)) continue;
            cellAt(pos).block = 1;
            if (!settings.block.empty()) cellAt(pos).layers[0] = random.pick(settings.block);
        }
    }
    return true;
}

/// Walls the sides of the path's room of that number, but for those to the rooms before and after it.
void MapGenerator::drawWalls(int number) {
    // Rooms that touch without following each other on the path stay walled off from one another.
    // An opening is narrower than the side, because the adjoining walls take its corners: with 6
    // cells and walls above and below, cells 2 to 5 stay open.
    const CellPos room = rooms[number - 1];
    const auto leadsTo = [&](int dx, int dy) {
        const CellPos beyond{room.x + dx, room.y + dy};
        // The comparisons of number keep both indexes inside the list for the first and the last
        // room.
        return (number > 1 && rooms[number - 2] == beyond) ||
               (number < lastRoom() && rooms[number] == beyond);
    };
    const int last = settings.cell_size;
    if (!leadsTo(0, -1)) drawLine(room, {1, 1}, {last, 1});
    if (!leadsTo(0, 1)) drawLine(room, {1, last}, {last, last});
    if (!leadsTo(-1, 0)) drawLine(room, {1, 1}, {1, last});
    if (!leadsTo(1, 0)) drawLine(room, {last, 1}, {last, last});
}

void MapGenerator::furnish(int number) {
    const int size = settings.cell_size;
    const bool isAnEnd = number == 1 || number == lastRoom();
    const bool isNextToAnEnd = number == 2 || number == lastRoom() - 1;
    const bool getsStyles = !isAnEnd && number != middleRoom() && !settings.map_distribution.empty();
    // The total only has to reach half the room's size to stop decorating. For a size of 6 the
    // limit is 3 and each decoration adds 1 to 3, so an ordinary room gets at most three and one
    // starting at 1 at most two.
    int decoration = isAnEnd ? UNDECORATED : 0;
    if (isNextToAnEnd) decoration = 1;

    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            const CellPos pos = cellOf(rooms[number - 1], {x, y});
            MapDataCell& cell = cellAt(pos);
            // Decorations keep off the outer ring of cells, where the openings to the next rooms
            // are.
            const bool isInner = x > 1 && x < size && y > 1 && y < size;
            if (isInner && !cell.block && decoration < size / 2) decoration += decorate(cell);
            // Styles follow decorate, which may just have blocked the cell. Landmarks come last,
            // since they overwrite the whole cell, its style included.
            if (getsStyles && !cell.block) cell.style = random.pick(settings.map_distribution);
            if (!isAnEnd) placeLandmarks(number, pos);
        }
    }
}

/// Gives what it adds to the room's decoration total.
int MapGenerator::decorate(MapDataCell& cell) {
    if (roll() < DECORATE_FROM_ROLL) return 0;
    cell.block = roll() >= BLOCKING_FROM_ROLL ? 1 : 0;
    applyLook(cell, cell.block ? settings.blocked_decorate : settings.unblocked_decorate);
    return random.between(1, settings.cell_size / 2);
}

// The dice are rolled only for a cell with clear surroundings. Since the first success wins, rooms
// laid out early have the better chance, and a dungeon may end up without either landmark.
void MapGenerator::placeLandmarks(int number, CellPos pos) {
    const auto isChosen = [&] { return isClearAround(pos) && roll() < LANDMARK_BELOW_ROLL; };
    MapDataCell& cell = cellAt(pos);
    if (settings.bonfire && !bonfireRoom && isChosen()) {
        cell = {.terrain = cell.terrain,
                .block = 1,
                .event = events.numberOf("_bonfire"),
                .layers = {BONFIRE_LAYER}};
        bonfireRoom = number;
    }
    // An empty bonfireRoom differs from every number, so the tower does not have to wait for a
    // bonfire.
    if (settings.fate_tower && !hasFateTower && bonfireRoom != number && isChosen()) {
        cell = {.terrain = FATE_TOWER_TERRAIN, .block = 1, .layers = {FATE_TOWER_LAYER}};
        hasFateTower = true;
    }
}

bool MapGenerator::placeStart(Json& properties) {
    // The start needs only an unblocked cell, while the markers also ask for clear surroundings.
    const auto start = pickCell(rooms[middleRoom() - 1], [this](CellPos pos) { return !cellAt(pos).block; });
    if (!start) return false;
    properties["startPosition"] = {{"x", start->x}, {"y", start->y}};
    properties["initX"] = start->x;
    properties["initY"] = start->y;
    return true;
}

bool MapGenerator::placeMarker(CellPos room, const PipeTable& marker, Json& properties) {
    // The marker will block its cell, so the surroundings have to be clear to leave a way past it.
    const auto pos = pickCell(room, [this](CellPos candidate) { return isClearAround(candidate); });
    if (!pos) return false;

    MapDataCell& cell = cellAt(*pos);
    applyLook(cell, marker);
    cell.block = 1;
    // An event name that is not in the table gives 0.
    if (marker.contains("event")) cell.event = events.numberOf(marker["event"].text());
    for (const char* key : {"startPosMapId", "endPosMapId", "skillId"}) {
        // Both markers write to the same properties. The end marker is placed second, so its value
        // stays where both give one.
        if (marker.contains(key)) properties[key] = json::fromValue(marker[key]);
    }
    if (marker["style"] != "teleport") return true;
    // A teleport also blocks the two cells above it, as far as they lie on the map.
    for (const HexDir dir : {HexDir::LeftTop, HexDir::RightTop}) {
        if (const CellPos above = neighbourOf(*pos, dir); map.cellAt(above)) cellAt(above).block = 1;
    }
    return true;
}

/// A random cell that fits, of those short of the room's last column and row.
std::optional<CellPos> MapGenerator::pickCell(CellPos room, const std::function<bool(CellPos)>& fits) {
    // Collecting the candidates first costs a single draw however many cells are unfit. A room of
    // size 6 offers at most 25.
    std::vector<CellPos> candidates;
    for (int x = 1; x < settings.cell_size; ++x) {
        for (int y = 1; y < settings.cell_size; ++y) {
            if (const CellPos pos = cellOf(room, {x, y}); fits(pos)) candidates.push_back(pos);
        }
    }
    if (candidates.empty()) return std::nullopt;
    return random.pick(candidates);
}

// Both positions count from 1. With a size of 6, cell (3, 4) of room (2, 1) is (9, 4) on the map.
CellPos MapGenerator::cellOf(CellPos room, CellPos inRoom) const {
    return {(room.x - 1) * settings.cell_size + inRoom.x, (room.y - 1) * settings.cell_size + inRoom.y};
}

// Places beyond the edge of the map count as clear.
bool MapGenerator::isClearAround(CellPos pos) const {
    return std::ranges::none_of(neighbourhood(pos), [this](const HexRingCell& near) {
        const MapDataCell* cell = map.cellAt(near.pos());
        return cell && cell->block;
    });
}

int MapGenerator::roll() const {
    return random.between(1, 100);
}

}  // namespace velmora
