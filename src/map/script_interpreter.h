#pragma once

#include "game/cell_pos.h"
#include "map/event_table.h"

namespace velmora {

class MapObject;

/// The blocks that the map itself runs; docs/scripts.md says when.
namespace phase {
inline constexpr std::string_view ON_INIT = "onInit";
inline constexpr std::string_view ON_UPDATE = "onUpdate";
inline constexpr std::string_view ON_CLEAR = "onClear";
inline constexpr std::string_view ON_REACH = "onReach";
inline constexpr std::string_view ON_CLOSE = "onClose";
inline constexpr std::string_view ON_SELECTED = "onSelected";
inline constexpr std::string_view ON_REACH_ACTION = "onReachAction";
inline constexpr std::string_view ON_ACTION = "onAction";
}  // namespace phase

/// Runs the blocks of the cells' scripts. All that one run changes is saved together.
class ScriptInterpreter {
public:
    /// Blocks that branch deeper than this are taken to run in a circle.
    static constexpr int MAX_DEPTH = 32;

    explicit ScriptInterpreter(MapObject& map);

    ScriptFaults faults;

    /// Null when the cell has no script that can be read.
    CellScript* getScriptByPos(CellPos cell);
    /// Empty when the cell has no script or that names none.
    std::string terrainAt(CellPos cell);

    /// True when the block ran to its end and the script does not set `overlap`.
    bool runScriptBlock(CellPos cell, std::string_view name, const ScriptValues* branch = nullptr);
    /// The same, but once the map has been cleared only onClear still runs.
    bool runEventPhase(CellPos cell, std::string_view phase);
    /// Runs it after the present call; not at all when the map is cleared first.
    void runEventPhaseLater(CellPos cell, std::string_view phase);

private:
    bool runLines(CellPos cell, CellScript& script, const ScriptBlock& block, const ScriptValues* branch);

    MapObject& map;
    EventTable events;
    std::map<CellPos, CellScript> scriptStore;
    int depth = 0;
    bool abandoned = false;  ///< The run went in a circle, and every block in it is being left.
};

}  // namespace velmora
