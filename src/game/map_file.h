#pragma once

#include <memory>
#include <vector>

#include "core/json.h"
#include "game/cell_pos.h"
#include "platform/files.h"

namespace velmora {

/// One cell of a map file.
struct MapDataCell {
    int terrain = 0;  ///< A map-cell id.
    int intensity = 0;
    int block = 0;  ///< 1: nobody can stand there.
    int style = 0;
    int event = 0;            ///< The position of its script; 0 is none.
    std::vector<int> layers;  ///< Map-cell ids; 0 is none.

    bool operator==(const MapDataCell&) const = default;
};

/// The fixed ground of a land or a dungeon.
struct MapFile {
    /// The name under which `loadMap` gives the generated dungeon, and its file in the documents directory.
    static constexpr std::string_view DUNGEON = "$dungeon";
    static constexpr std::string_view DUNGEON_FILE = "dungeon.map";

    int width = 0;
    int height = 0;
    int layerCount = 0;
    std::vector<MapDataCell> cells;          ///< Row by row.
    std::shared_ptr<const Json> properties;  ///< Null when there are none.
    std::string name;

    /// Null outside the map.
    const MapDataCell* cellAt(CellPos pos) const;
    /// One of the properties, such as "initX".
    Value property(std::string_view key) const;
};

/// None for a map that is missing, damaged or shorter than its size, or whose name leads out of "res/map/".
std::optional<MapFile> loadMap(const Directories& directories, std::string_view name);
/// The text of a map file, unscrambled. A number too wide for its field keeps its leading digits.
std::string encodeMap(const MapFile& map);

}  // namespace velmora
