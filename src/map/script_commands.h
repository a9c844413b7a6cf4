#pragma once

#include <functional>
#include <span>

#include "game/cell_pos.h"
#include "map/event_script.h"

namespace velmora {

class MapObject;

/// One command line as it runs on one cell. Arguments count from 0; one that is not there is none.
struct CommandCall {
    MapObject& map;
    CellPos cell;
    CellScript& script;
    const ScriptLine& line;
    const ScriptValues* branch;

    /// With "#name" and "@name" replaced.
    Value arg(std::size_t index) const;
    std::string text(std::size_t index) const { return arg(index).text(); }
    /// Throw a `ScriptError` for an argument that is absent, or no number.
    std::string requiredText(std::size_t index) const;
    int requiredInt(std::size_t index) const;

    /// Runs the block that an argument names.
    void runLabel(std::size_t index) const;
    /// The same as a callback, which does nothing once the map is gone.
    std::function<void()> labelForLater(std::size_t index, ScriptValues branchContext = {}) const;
};

using Command = void (*)(const CommandCall&);

/// A command under the name that scripts call it by.
struct NamedCommand {
    std::string_view name;
    Command run;
};

std::span<const NamedCommand> screenCommands();
std::span<const NamedCommand> buildingCommands();
std::span<const NamedCommand> npcCommands();

/// Null for an unknown name.
Command findCommand(std::string_view name);

}  // namespace velmora
