/*
 * Finds commands by name and gives them their arguments. An argument is worked out when the
 * command asks for it, so it sees the values that earlier lines have set. Blocks named by an
 * argument run at once through `runLabel`, or later through `labelForLater`.
 */
#include "map/script_commands.h"

#include <fmt/format.h>

#include <unordered_map>

#include "map/obj_map.h"

namespace velmora {

namespace {

std::unordered_map<std::string_view, Command> allCommands() {
    std::unordered_map<std::string_view, Command> commands;
    for (const auto group : {screenCommands(), buildingCommands(), npcCommands()}) {
        for (const NamedCommand& command : group) {
            // `emplace` keeps the first entry of a name, so screen commands win over building
            // commands, and those over NPC commands.
            commands.emplace(command.name, command.run);
        }
    }
    return commands;
}

}  // namespace

Command findCommand(std::string_view name) {
    static const auto COMMANDS = allCommands();
    const auto found = COMMANDS.find(name);
    return found == COMMANDS.end() ? nullptr : found->second;
}

Value CommandCall::arg(std::size_t index) const {
    if (index >= line.arguments.size()) return {};
    const ScriptArgument& argument = line.arguments[index];
    if (argument.source == ScriptArgument::Source::Variable) {
        if (const Value* value = script.value(argument.name)) return *value;
    } else if (argument.source == ScriptArgument::Source::Branch && branch) {
        if (const auto found = branch->find(argument.name); found != branch->end()) return found->second;
    }
    // Also reached when a variable or branch value is not found, so the argument then stands as
    // written.
    return argument.written;
}

std::string CommandCall::requiredText(std::size_t index) const {
    std::string given = text(index);
    // A present but empty text counts as missing too. Messages count from 1, so index 0 is
    // reported as argument 1.
    if (given.empty()) throw ScriptError(fmt::format("argument {} is missing", index + 1));
    return given;
}

int CommandCall::requiredInt(std::size_t index) const {
    const auto number = arg(index).number();
    if (!number) throw ScriptError(fmt::format("argument {} is no number", index + 1));
    return toInt(*number);
}

void CommandCall::runLabel(std::size_t index) const {
    map.scripts.runScriptBlock(cell, withoutSpaces(text(index)));
}

std::function<void()> CommandCall::labelForLater(std::size_t index, ScriptValues branchContext) const {
    return map.lifetime.guard(
        [&scripts = map.scripts, cell = cell, label = withoutSpaces(text(index)),
         context = std::move(branchContext)] { scripts.runScriptBlock(cell, label, &context); });
}

}  // namespace velmora
