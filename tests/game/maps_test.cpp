/*
 * Checks the geometry of hexagonal rings around a cell and the reading, checking and writing of
 * map files. The ring tests turn a template into text or count its sectors, so order and shift are
 * compared as plain values. The map tests share one small valid map, write it or a spoiled copy
 * into the test's folders and load it by name, so a failed load can be put down to the field or
 * name that was changed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/enc.h"
#include "game/hex_rings.h"
#include "game/map_file.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

/// Each cell as "x,y", then its direction or else its sector.
std::string describe(const std::vector<HexRingCell>& ring) {
    std::string text;
    for (const HexRingCell& cell : ring) {
        // Cells on the six spokes carry SPOKE instead of a wedge number, so only cells lying
        // between spokes print one.
        const bool isWedge = cell.sector && cell.sector != HexRingCell::SPOKE;
        text += fmt::format("{},{} {}{}; ", cell.x, cell.y, getPosDir(cell),
                            isWedge ? std::to_string(*cell.sector) : "");
    }
    return text;
}

TEST(HexRingsTest, TheInnerRingsComeInTheirFixedOrder) {
    const HexRings rings;
    EXPECT_EQ(describe(rings.senary_map_even[0]),
              "0,0 ; -1,0 left; 1,0 right; 0,-1 lefttop; 0,1 leftbottom; 1,-1 righttop; 1,1 rightbottom; ");
    EXPECT_EQ(describe(rings.senary_map_even[1]),
              "-2,0 left; -1,-1 1; -1,1 2; 2,0 right; 2,-1 3; 2,1 4; -1,-2 lefttop; 0,-2 5; "
              "-1,2 leftbottom; 0,2 6; 1,-2 righttop; 1,2 rightbottom; ");
    EXPECT_EQ(describe(rings.senary_map_singular[1]),
              "-2,0 left; -2,-1 1; -2,1 2; 2,0 right; 1,-1 3; 1,1 4; -1,-2 lefttop; 0,-2 5; "
              "-1,2 leftbottom; 0,2 6; 1,-2 righttop; 1,2 rightbottom; ");
}

TEST(HexRingsTest, RingsAreShiftedByTheRowsParityAndEverySectorIsFilled) {
    // Going to the upper left keeps x from an even row but lowers it by one from an odd row: {5,
    // 4} gives {5, 3}, {5, 3} gives {4, 2}. Row -1 must count as odd although -1 % 2 is -1 in C++.
    const std::pair<CellPos, CellPos> centresAndLeftTops[] = {
        {{5, 3}, {4, 2}}, {{5, 4}, {5, 3}}, {{0, -1}, {-1, -2}}};
    for (const auto& [centre, leftTop] : centresAndLeftTops) {
        const HexRingTemplate rings = HexRings().newSenaryMap(centre.x, centre.y);
        ASSERT_EQ(rings.size(), 4);
        EXPECT_EQ(rings[0][3].pos(), leftTop);
        std::map<int, int> sectors;
        for (const HexRingCell& cell : rings[3]) {
            ++sectors[cell.sector.value()];
        }
        // The outermost ring has 24 cells: 6 on spokes, under -1, and 3 in each of 6 wedges.
        EXPECT_EQ(sectors, (std::map<int, int>{{-1, 6}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}));
    }
    EXPECT_GT(HexRings().newSenaryMap(std::numeric_limits<int>::max(), 0)[3][0].x, 0);
}

class MapFileTest : public testing::Test, public TestPlatform {
protected:
    std::optional<MapFile> load(std::string_view name) { return loadMap(directories(), name); }

    // With two layers a cell takes 16 hex digits: 0aB F 1 FF 00C, then 010 and FFF for the layers.
    // Cells count from 1, and digits of either case are read.
    const Json land{{"width", 1},
                    {"height", 2},
                    {"layerCount", 2},
                    {"data",
                     "0010000000000000"
                     "0aBF1FF00C010FFF"},
                    {"properties", R"({"initX": 5})"}};
};

TEST_F(MapFileTest, CellsAndPropertiesAreDecodedPlainOrScrambled) {
    for (const std::string& stored : {land.dump(), enc::toStored(land.dump())}) {
        writeFile("res/map/land.dat", stored);
        const MapFile map = load("land").value();
        EXPECT_EQ(*map.cellAt({1, 2}), (MapDataCell{0xAB, 15, 1, 255, 12, {16, 4095}}));
        EXPECT_EQ(map.cellAt({2, 1}), nullptr);
        EXPECT_EQ(map.property("initX"), 5);
    }
}

TEST_F(MapFileTest, ADamagedMapDoesNotLoad) {
    // The valid map needs 1 x 2 x 16 = 32 digits, so 31 zeros are one short, and G makes up the
    // length without being a hex digit.
    const std::pair<std::string, Json> faults[] = {
        {"height", 3},
        {"width", 0},
        {"width", 1e300},
        {"layerCount", 1e300},
        {"layerCount", -1},
        {"data", std::string(31, '0')},
        {"data", std::string(31, '0') + 'G'},
    };
    for (const auto& [field, value] : faults) {
        Json damaged = land;
        damaged[field] = value;
        writeFile("res/map/land.dat", damaged.dump());
        EXPECT_FALSE(load("land")) << field << ' ' << value;
    }
    writeFile("res/map/land.dat", "[1, 2");
    EXPECT_FALSE(load("land"));
    EXPECT_FALSE(load("nowhere"));
}

TEST_F(MapFileTest, ANameCannotLeadOutOfTheMapFolder) {
    writeFile("res/map/land.dat", land.dump());
    // This map is valid in itself, so a refusal can come only from the name.
    writeFile("res/secret.dat", land.dump());
    EXPECT_FALSE(load("../secret"));
    EXPECT_FALSE(load((directories().resource / "res/secret").string()));
}

TEST_F(MapFileTest, TheDungeonIsReadBackFromTheDocuments) {
    writeFile("res/map/$dungeon.dat", land.dump());
    EXPECT_FALSE(load("$dungeon"));

    const MapFile dungeon{.width = 2,
                          .height = 1,
                          .layerCount = 1,
                          .cells = {{.terrain = 0xABCD}, {.event = 7, .layers = {9}}}};
    // Terrain is cut to three digits, 0xABCD to ABC, and the first cell's absent layer is written
    // as 000; only the second cell can therefore be compared after loading.
    EXPECT_THAT(encodeMap(dungeon), testing::HasSubstr("\"ABC00000000000000000007009\""));
    writeFile("dungeon.map", encodeMap(dungeon), Directory::Documents);
    EXPECT_EQ(load("$dungeon").value().cells[1], dungeon.cells[1]);
}

}  // namespace
}  // namespace velmora
