// The script commands that lead an NPC through its steps.
#include <fmt/format.h>

#include "map/obj_map.h"
#include "map/script_commands.h"

namespace velmora {

namespace {

// The game variable that holds an NPC's step number, "npc_goblin" for "goblin". Reading and
// writing progress both go through this name, so the two cannot drift apart.
std::string progressOf(const std::string& npc) {
    return "npc_" + npc;
}

/// The NPC's first step at or after its stored progress, or null.
const NpcStep* currentStep(const GameManager& game, const std::string& npc) {
    const int reached = game.get(progressOf(npc)).toInt();
    // The first match in the table's own order wins. With steps 3, 7 and 9 in ascending order, a
    // stored progress of 5 gives step 7.
    for (const auto& [number, step] : game.tables.npcData) {
        if (number >= reached && step.npc == npc) return &step;
    }
    return nullptr;
}

/// The land has a building of the family, and none below that level.
bool hasReachedLevel(const MapSettings& records, std::string_view family, Amount level) {
    // Stays false when the land has no building of the family, so that an empty land does not
    // pass. For level 2, buildings of levels 2 and 3 pass, while 1 and 3 fail at once; an id
    // without a level counts as 0.
    bool found = false;
    for (const auto& [key, record] : records) {
        if (!record.buildId.starts_with(family)) continue;
        if (BuildId::parse(record.buildId).level.value_or(0) < level) return false;
        found = true;
    }
    return found;
}

// A quest step never counts as done here, so it is not skipped. The check for empty conditions is
// needed because `all_of` is true for an empty list, which would skip each step that has no
// conditions.
bool isDone(const MapObject& map, const NpcStep& step) {
    const std::string land = map.mgr_game.getString("map");
    const auto holds = [&](const NamedAmount& condition) {
        // An id that begins with the land's name asks for buildings, and any other id names a game
        // variable. In the land "farm", the id "farmmill" with amount 2 asks that all "mill"
        // buildings have reached level 2.
        if (!condition.id.starts_with(land)) return map.mgr_game.getInt(condition.id) >= condition.amount;
        return hasReachedLevel(map.buildings.mapSettings(), condition.id.substr(land.size()),
                               condition.amount);
    };
    return !step.quest && !step.conditions.empty() && std::ranges::all_of(step.conditions, holds);
}

/// Stores and gives the first step that is not done yet; null when the steps run out or in a circle.
const NpcStep* skipDoneSteps(MapObject& map, const NpcStep& first) {
    const auto& steps = map.mgr_game.tables.npcData;
    const NpcStep* step = &first;
    std::optional<int> reached;
    for (int skipped = 0; step && isDone(map, *step); ++skipped) {
        // With three steps in the table, a fourth done step in a row must be one already passed.
        // Returning here leaves the stored progress as it was.
        if (skipped == steps.size()) {
            map.scripts.faults.error(fmt::format("the steps of {} run in a circle", first.npc));
            return nullptr;
        }
        reached = step->next_step;
        step = steps.find(step->next_step);
    }
    // Written only after a skip, so an ordinary pass changes nothing. When the steps run out, the
    // number without a step is stored too.
    if (reached) map.mgr_game.set(progressOf(first.npc), *reached);
    return step;
}

// A "talk" step moves the NPC on as soon as it has been heard. A quest step leaves the progress
// alone and runs the block named by the third argument, with the trade's text as the branch value
// "quest". Other steps get an empty callback.
std::function<void()> afterTalk(const CommandCall& call, const std::string& npc, const NpcStep& step) {
    if (step.style == "talk") {
        // The dialogue can outlast the map, and counts as heard all the same.
        const auto release = call.map.lifetime.guard(
            [&overlays = call.map.overlays, cell = call.cell] { overlays.npcAt(cell).isTrggiered = false; });
        return [&game = call.map.mgr_game, npc, next = step.next_step, release] {
            game.set(progressOf(npc), next);
            release();
        };
    }
    if (!step.quest) return {};
    return call.labelForLater(2, {{"quest", QuestData::describe(step)}});
}

// Shows the layer of the stored step without skipping done ones; with no step left, the overlay is
// not touched.
void setupNpc(const CommandCall& call) {
    const NpcStep* step = currentStep(call.map.mgr_game, call.requiredText(0));
    if (step) call.map.overlays.showNpc(call.cell, step->layer);
}

// The second argument is used in two ways: it is searched for phase names, and as a whole it must
// equal one of the step's triggers.
void npcTrigger(const CommandCall& call) {
    const std::string npc = call.requiredText(0);
    const std::string phases = call.text(1);
    const auto names = [&](std::string_view phase) { return phases.find(phase) != std::string::npos; };

    bool& isTrggiered = call.map.overlays.npcAt(call.cell).isTrggiered;
    // Selecting the cell clears the mark first, so a tap can open the dialogue again even after an
    // onUpdate pass has opened it.
    if (names(phase::ON_SELECTED)) isTrggiered = false;
    if (isTrggiered) return;

    const NpcStep* step = currentStep(call.map.mgr_game, npc);
    // Checked before any skipping, so a phase that the stored step does not wait for cannot change
    // the progress.
    if (!step || std::ranges::find(step->trigger, phases) == step->trigger.end()) return;
    step = skipDoneSteps(call.map, *step);
    if (!step) return;

    // Or the next drawing pass would open the dialogue again.
    if (names(phase::ON_UPDATE)) isTrggiered = true;
    call.map.widgets.pop_talking.show(call.map.core.lifetime, {.dialog = step->talk_text,
                                                               .npcId = npc,
                                                               .portrait = step->portrait,
                                                               .onFinished = afterTalk(call, npc, *step)});
}

// Each host method gives its own plain function, which fits the command table. An empty argument
// opens nothing.
template <void (MapHost::*show)(const QuestData&)>
void showQuest(const CommandCall& call) {
    const std::string quest = call.text(0);
    if (!quest.empty()) (call.map.host.*show)(QuestData::parse(quest));
}

constexpr NamedCommand NPC_COMMANDS[]{
    {"setupNpc", setupNpc},
    {"npcTrigger", npcTrigger},
    {"showAppraisal", showQuest<&MapHost::onShowAppraisal>},
    {"showGoblinExchange", showQuest<&MapHost::onShowGoblinExchange>},
};

}  // namespace

std::span<const NamedCommand> npcCommands() {
    return NPC_COMMANDS;
}

}  // namespace velmora
