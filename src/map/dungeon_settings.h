#pragma once

#include "core/json.h"
#include "core/pipe_table.h"

namespace velmora {

/// How the dungeons of one region are made.
struct DungeonSettings {
    /// Reads a region's record, in which lists are texts joined by "|".
    static DungeonSettings parse(const Json& record);

    int cell_size = 6;  ///< Cells along a room's side.
    int width = 3;      ///< In rooms.
    int height = 3;
    std::vector<int> terrain;           ///< Floors.
    std::vector<int> block;             ///< Wall layers.
    std::vector<int> map_distribution;  ///< Styles to scatter.
    // Each may give a `terrain` and a `layer`; the markers also an `event`, a `style` and map properties.
    PipeTable blocked_decorate;
    PipeTable unblocked_decorate;
    PipeTable start_pos;
    PipeTable end_pos;
    bool bonfire = false;
    bool fate_tower = false;

    /// False for settings that cannot give a dungeon at all, or only an absurdly large one.
    bool isUsable() const;
};

}  // namespace velmora
