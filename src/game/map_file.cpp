/*
 * Reads and writes maps as JSON whose "data" text packs the cells row by row as hexadecimal digits
 * of fixed width, without separators. Since a number is found by its position alone, the reader
 * and the writer share one list of fields and widths. Loading finds the file, undoes its stored
 * form, parses the JSON, and checks the size and digits before any cell is read. `encodeMap`
 * returns plain JSON text and writes no file.
 */
#include "game/map_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

#include "core/enc.h"

namespace velmora {

namespace {

/// A number of a cell, and how many hexadecimal digits it has in the file.
struct Field {
    int MapDataCell::*member;
    int digits;
};

// The order here is the order in the file, so a change makes existing maps unreadable.
constexpr std::array<Field, 5> FIELDS{{{&MapDataCell::terrain, 3},
                                       {&MapDataCell::intensity, 1},
                                       {&MapDataCell::block, 1},
                                       {&MapDataCell::style, 2},
                                       {&MapDataCell::event, 3}}};
// The sum of the widths above, 3 + 1 + 1 + 2 + 3; it must change with them, or `hasAllCells`
// counts wrongly.
constexpr int FIELD_DIGITS = 10;
constexpr int LAYER_DIGITS = 3;
constexpr int HEXADECIMAL = 16;

/// Reads a number off the front of `data`.
int takeNumber(std::string_view& data, int digits) {
    int number = 0;
    std::from_chars(data.data(), data.data() + digits, number, HEXADECIMAL);
    data.remove_prefix(digits);
    return number;
}

MapDataCell takeCell(std::string_view& data, int layerCount) {
    MapDataCell cell;
    for (const auto& [member, digits] : FIELDS) {
        cell.*member = takeNumber(data, digits);
    }
    for (int layer = 0; layer < layerCount; ++layer) {
        cell.layers.push_back(takeNumber(data, LAYER_DIGITS));
    }
    return cell;
}

// Returns exactly `digits` characters, so that the fields behind it keep their place: 26 in three
// digits is "01A", and a negative number becomes zeros.
std::string toDigits(int number, int digits) {
    return fmt::format("{:0{}X}", std::max(number, 0), digits).substr(0, digits);
}

std::string encodeCell(MapDataCell cell, int layerCount) {
    std::string text;
    for (const auto& [member, digits] : FIELDS) {
        text += toDigits(cell.*member, digits);
    }
    // The cell is a copy, so it can be fitted to the map's layer count: missing layers are written
    // as 0 and extra ones are dropped.
    cell.layers.resize(layerCount);
    for (const int layer : cell.layers) {
        text += toDigits(layer, LAYER_DIGITS);
    }
    return text;
}

// Only the unbroken run of digits at the front counts, and it may be longer than needed. A map of
// 2 by 2 with one layer needs 13 digits a cell, 52 in all.
bool hasAllCells(const MapFile& map, std::string_view data) {
    if (map.width < 1 || map.height < 1 || map.layerCount < 0) return false;
    // As a double, because the file's numbers may be huge.
    const double needed =
        (FIELD_DIGITS + static_cast<double>(LAYER_DIGITS) * map.layerCount) * map.width * map.height;
    const std::size_t digits = std::min(data.find_first_not_of("0123456789ABCDEFabcdef"), data.size());
    return static_cast<double>(digits) >= needed;
}

std::optional<MapFile> decodeMap(const Json& file) {
    MapFile map{.width = json::integer(file, "width"),
                .height = json::integer(file, "height"),
                .layerCount = json::integer(file, "layerCount"),
                .name = json::text(file, "name")};
    const std::string data = json::text(file, "data");
    // Must come before the cells are allocated, so that a file claiming a huge size with little
    // data is turned away first.
    if (!hasAllCells(map, data)) return std::nullopt;

    std::string_view rest = data;
    map.cells.resize(static_cast<std::size_t>(map.width) * map.height);
    for (MapDataCell& cell : map.cells) {
        cell = takeCell(rest, map.layerCount);
    }
    // The properties are JSON text inside a JSON string. When they do not decode, the pointer
    // stays null and `property` gives an empty value.
    if (auto properties = json::decode(json::text(file, "properties"))) {
        map.properties = std::make_shared<Json>(std::move(*properties));
    }
    return map;
}

}  // namespace

// Positions count from 1, while the cells are stored from 0: in a map 10 wide, (3, 2) is cell 12.
// Outside the map the result is null.
const MapDataCell* MapFile::cellAt(CellPos pos) const {
    if (pos.x < 1 || pos.x > width || pos.y < 1 || pos.y > height) return nullptr;
    return &cells[static_cast<std::size_t>(pos.y - 1) * width + (pos.x - 1)];
}

Value MapFile::property(std::string_view key) const {
    return properties ? json::value(*properties, key) : Value();
}

std::optional<MapFile> loadMap(const Directories& directories, std::string_view name) {
    // The dungeon is looked up among the documents, other maps by name under "res/map".
    const auto path = name == MapFile::DUNGEON
                          ? directories.pathFor(MapFile::DUNGEON_FILE, Directory::Documents)
                          : directories.pathFor(fmt::format("res/map/{}.dat", name));
    const auto stored = path ? readFile(*path) : std::nullopt;
    const auto file = json::decode(enc::fromStored(stored.value_or("")));
    return file ? decodeMap(*file) : std::nullopt;
}

// The number of cells should match width times height, as `decodeMap` refuses a text that is too
// short.
std::string encodeMap(const MapFile& map) {
    std::string data;
    for (const MapDataCell& cell : map.cells) {
        data += encodeCell(cell, map.layerCount);
    }
    return json::encode(Json{{"width", map.width},
                             {"height", map.height},
                             {"layerCount", map.layerCount},
                             {"data", data},
                             {"properties", map.properties ? json::encode(*map.properties) : ""},
                             {"name", map.name}});
}

}  // namespace velmora
