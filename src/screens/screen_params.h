#pragma once

#include <any>
#include <optional>
#include <string>

#include "core/pipe_table.h"
#include "game/cell_pos.h"
#include "game/map_item.h"
#include "map/quest_data.h"

// The records that screens of different folders hand to each other. A board's screens pass on its `MatchRec`.
namespace velmora {

/// For "scn_map": what to do on arriving.
struct MapEntryParams {
    enum class Action { None, ChangeState, OpenArena };

    Action nextAction = Action::None;
    // For `ChangeState`.
    CellPos cell;
    CellState newState = MAPCELLSTATE_PRODUCING;
    std::optional<int> productionIdx;  ///< None keeps the building's product.
};

/// For the overlays of a tapped building.
struct BuildingOverlayParams {
    std::string terrain;
    MapItemRecord mapRec;
    CellPos cell;
};

/// For "scn_goto": the scene to go on to, and its parameters.
struct GotoParams {
    std::string next;
    std::any options;
};

/// For the museum.
struct MuseumParams {
    int level = 1;
};

/// For the scenes in which an NPC trades.
struct TradeParams {
    QuestData questData;
};

}  // namespace velmora
