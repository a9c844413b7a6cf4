/*
 * Runs the named blocks of cell scripts, line by line. Phases from the map and labels from
 * commands meet in `runScriptBlock`, which finds the block and hands it to `runLines`. A command
 * may run a further block from there, so `depth` and `abandoned` are shared by the whole nest of
 * runs.
 */
#include "map/script_interpreter.h"

#include <fmt/format.h>

#include "map/obj_map.h"
#include "map/script_commands.h"

namespace velmora {

ScriptInterpreter::ScriptInterpreter(MapObject& map)
    : faults(map.core), map(map), events(map.core.mgr_res, faults) {}

CellScript* ScriptInterpreter::getScriptByPos(CellPos cell) {
    const EventScript* shared = events.loadEventScript(map.ground.eventAt(cell));
    // Each cell gets its own script on first use and keeps its variables from then on. Entries of
    // a `std::map` stay in place, so the pointer holds while nested runs add other cells.
    return shared ? &scriptStore.try_emplace(cell, *shared).first->second : nullptr;
}

std::string ScriptInterpreter::terrainAt(CellPos cell) {
    const CellScript* script = getScriptByPos(cell);
    return script ? script->terrain() : "";
}

bool ScriptInterpreter::runEventPhase(CellPos cell, std::string_view phase) {
    return (map.isEnabled() || phase == phase::ON_CLEAR) && runScriptBlock(cell, phase);
}

void ScriptInterpreter::runEventPhaseLater(CellPos cell, std::string_view phase) {
    if (map.ground.eventAt(cell) == 0) return;
    // The phase is copied into a string, since the text behind the view may not last until the
    // call.
    map.lifetime.after(1ms, [this, cell, phase = std::string(phase)] { runEventPhase(cell, phase); });
}

bool ScriptInterpreter::runScriptBlock(CellPos cell, std::string_view name, const ScriptValues* branch) {
    CellScript* script = name.empty() ? nullptr : getScriptByPos(cell);
    const ScriptBlock* block = script ? script->block(name) : nullptr;
    if (!block || block->empty()) return false;
    // 32 blocks may be nested, and the 33rd is refused. `abandoned` then makes every outer block
    // stop at its next line, or else each would go on branching.
    if (depth == MAX_DEPTH) {
        faults.error(fmt::format("the script of cell {} branches in a circle", cellKey(cell)));
        abandoned = true;
        return false;
    }

    const auto batch = map.mgr_game.batch();
    ++depth;
    const bool finished = runLines(cell, *script, *block, branch);
    // Only the outermost block clears the mark, once all the others have been left.
    if (--depth == 0) abandoned = false;
    // Read after the run, so an `overlap` set by the block itself counts already.
    const Value* overlap = script->value("overlap");
    return finished && !(overlap && *overlap == true);
}

bool ScriptInterpreter::runLines(CellPos cell, CellScript& script, const ScriptBlock& block,
                                 const ScriptValues* branch) {
    for (const ScriptLine& line : block) {
        // A line that ends the block early makes the run count as unfinished.
        if (line.endsBlock || abandoned) return false;
        const Command command = findCommand(line.command);
        // An unknown command is passed over without a report, and the block goes on.
        if (!command) continue;
        try {
            command({map, cell, script, line, branch});
        } catch (const std::exception& error) {
            faults.commandFailed(fmt::format("{} on cell {}: {}", line.command, cellKey(cell), error.what()));
        }
    }
    return !abandoned;
}

}  // namespace velmora
