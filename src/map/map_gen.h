#pragma once

#include <functional>

#include "game/map_file.h"
#include "map/dungeon_settings.h"
#include "map/event_table.h"

namespace velmora {

class GameManager;
class Random;

/// Makes a random dungeon of square rooms, which `loadMap` then gives as `MapFile::DUNGEON`.
class MapGenerator {
public:
    /// `mapGenData` holds the settings of each region. Without a seed it draws one.
    MapGenerator(Core& core, const GameManager& mgr_game, const Json& mapGenData, std::string region,
                 std::optional<int> seed = {});

    const std::string region;
    const DungeonSettings settings;
    const int seed;

    /// Seeds the game's generator, builds the dungeon and writes its file. False, with a logged reason and
    /// the old file left alone, when the settings allow none.
    bool gen();
    /// Walls a straight line of a room's cells, which count from 1. False for a slanted one.
    bool drawLine(CellPos room, CellPos from, CellPos to);

    /// The open rooms of the last dungeon, from the start to the end.
    const std::vector<CellPos>& path() const { return rooms; }
    const MapFile& dungeon() const { return map; }

private:
    void fillFloor();
    void layOutRoom(CellPos room);
    void drawWalls(int number);
    void furnish(int number);
    int decorate(MapDataCell& cell);
    void placeLandmarks(int number, CellPos pos);
    bool placeStart(Json& properties);
    bool placeMarker(CellPos room, const PipeTable& marker, Json& properties);
    std::optional<CellPos> pickCell(CellPos room, const std::function<bool(CellPos)>& fits);
    bool fail(std::string_view reason) const;

    int lastRoom() const { return static_cast<int>(rooms.size()); }
    int middleRoom() const { return lastRoom() / 2; }
    CellPos cellOf(CellPos room, CellPos inRoom) const;
    MapDataCell& cellAt(CellPos pos) { return map.cells[(pos.y - 1) * map.width + pos.x - 1]; }
    bool isClearAround(CellPos pos) const;
    int roll() const;

    Core& core;
    const GameManager& mgr_game;
    Random& random;
    ScriptFaults faults;
    EventTable events;
    MapFile map;
    std::vector<CellPos> rooms;
    std::optional<int> bonfireRoom;
    bool hasFateTower = false;
};

}  // namespace velmora
