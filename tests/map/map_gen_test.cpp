/*
 * Generates dungeons from JSON settings and a seed, loads the saved result back through the game
 * and checks it cell by cell. The helpers turn cells into rooms, pick cells by a condition and
 * flood the floor on foot, so that the generator's own path can be compared with what a player
 * could really reach. The rig serves here for its game and files; no map is shown.
 */
#include "map/map_gen.h"

#include <nlohmann/json.hpp>

#include "map_fixture.h"

namespace velmora {
namespace {

// The layer numbers 50, 51, 60 and 61 differ so that the tests can recognise by its first layer
// what was placed on a cell.
constexpr const char* CAVE = R"({"terrain": "300|301", "block": "40|41", "map_distribution": "7|8",
    "blocked_decorate": "layer:50", "unblocked_decorate": "layer:51", "bonfire": true, "fate_tower": true,
    "start_pos": "layer:60|event:stairs|startPosMapId:forest_land", "end_pos": "layer:61|style:teleport"})";
constexpr int ROOM = 6;

class MapGenTest : public MapTest {
protected:
    // The order fixes the event numbers the tests expect: "stairs" is 1 and "_bonfire" is 2. The
    // scripts are written before a generator is made.
    MapGenTest() { writeScripts({{"stairs", "{}"}, {"_bonfire", "{}"}}); }

    MapGenerator generator(const char* settings, int seed) {
        return MapGenerator(core, mgr_game, Json{{"cave", Json::parse(settings)}}, "cave", seed);
    }

    // Maps 1 to 6 to room 1 and 7 to 12 to room 2; without the shift by one, cell 6 would fall
    // into the second room.
    static CellPos roomOf(CellPos cell) { return {(cell.x - 1) / ROOM + 1, (cell.y - 1) / ROOM + 1}; }

    static std::vector<CellPos> cellsWhere(const MapFile& file,
                                           const std::function<bool(const MapDataCell&)>& test) {
        std::vector<CellPos> found;
        for (int i = 0; i < std::ssize(file.cells); ++i) {
            // Turns a row-by-row index back into a cell counted from 1: at width 18, index 20 is
            // 3_2.
            if (test(file.cells[i])) found.push_back({i % file.width + 1, i / file.width + 1});
        }
        return found;
    }
    static std::vector<CellPos> cellsWithLayer(const MapFile& file, int layer) {
        return cellsWhere(file, [layer](const MapDataCell& cell) { return cell.layers[0] == layer; });
    }

    /// The rooms that can be reached on foot.
    static std::set<CellPos> roomsReachedFrom(const MapFile& file, CellPos start) {
        std::set<CellPos> seen;
        std::set<CellPos> rooms;
        for (std::vector open{start}; !open.empty();) {
            const CellPos cell = open.back();
            open.pop_back();
            // The order of the tests matters: a cell outside the map has no data to read, and a
            // blocked one must not be entered. The failed insert of a known cell is what ends the
            // search.
            if (!file.cellAt(cell) || file.cellAt(cell)->block || !seen.insert(cell).second) continue;
            rooms.insert(roomOf(cell));
            std::ranges::transform(neighbourhood(cell), std::back_inserter(open), &HexRingCell::pos);
        }
        return rooms;
    }
};

TEST_F(MapGenTest, EveryDungeonIsAWalkablePathWithItsMarkers) {
    int bonfires = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        MapGenerator cave = generator(CAVE, seed);
        ASSERT_TRUE(cave.gen());
        const MapFile file = mgr_game.loadMap(MapFile::DUNGEON).value();
        const auto& path = cave.path();
        ASSERT_GE(path.size(), 7u);
        // 324 cells make 9 rooms of 6 by 6, of which the path takes at least 7.
        EXPECT_EQ(file.cells.size(), 324u);
        EXPECT_EQ(file.property("seed"), seed);
        EXPECT_EQ(file.property("startPosMapId"), "forest_land");

        const CellPos start{file.property("initX").toInt(), file.property("initY").toInt()};
        // The player starts near the middle of the path: with 7 rooms the index is 2, the third
        // room.
        EXPECT_EQ(roomOf(start), path[path.size() / 2 - 1]);
        // Equality checks both directions: the whole path can be walked, and no room beside it is
        // open.
        EXPECT_EQ(roomsReachedFrom(file, start), std::set(path.begin(), path.end()));

        const CellPos entrance = cellsWithLayer(file, 60).at(0);
        const CellPos teleport = cellsWithLayer(file, 61).at(0);
        EXPECT_EQ(roomOf(entrance), path.front());
        EXPECT_EQ(file.cellAt(entrance)->event, 1);
        EXPECT_EQ(roomOf(teleport), path.back());
        EXPECT_EQ(file.cellAt(neighbourOf(teleport, HexDir::RightTop))->block, 1);

        const auto isFurnished = [](const MapDataCell& cell) {
            // Whole-number division catches the layers 50 to 59, and with them both decorations.
            return cell.style || cell.layers[0] / 10 == 5;
        };
        for (const CellPos cell : cellsWhere(file, isFurnished)) {
            EXPECT_TRUE(roomOf(cell) != path.front() && roomOf(cell) != path.back()) << cell;
        }
        const auto fires = cellsWhere(file, [](const MapDataCell& cell) { return cell.event == 2; });
        EXPECT_LE(fires.size(), 1u);
        EXPECT_LE(cellsWithLayer(file, 168).size(), 1u);
        bonfires += static_cast<int>(fires.size());
    }
    // One dungeon may lack a bonfire, so the count is judged over all 20 seeds.
    EXPECT_GT(bonfires, 10);
}

TEST_F(MapGenTest, TheSeedDecidesTheDungeon) {
    const auto cellsOf = [this](int seed) {
        generator(CAVE, seed).gen();
        // Both runs write the same dungeon, so the cells are copied out before the next run
        // replaces them.
        return mgr_game.loadMap(MapFile::DUNGEON).value().cells;
    };
    EXPECT_EQ(cellsOf(4), cellsOf(4));
    EXPECT_NE(cellsOf(4), cellsOf(5));
}

TEST_F(MapGenTest, ImpossibleSettingsFailAndWriteNothing) {
    for (const char* settings : {"null", R"({"terrain": ""})", R"({"terrain": "1", "width": 1, "height": 1})",
                                 R"({"terrain": "1", "cell_size": 3})", R"({"terrain": "1", "width": 1e9})",
                                 R"({"terrain": "1", "width": 16, "height": 16})"}) {
        EXPECT_FALSE(generator(settings, 1).gen()) << settings;
    }
    // One look at the end covers all the settings, since a single success would have left a
    // dungeon behind.
    EXPECT_FALSE(mgr_game.loadMap(MapFile::DUNGEON));
}

}  // namespace
}  // namespace velmora
