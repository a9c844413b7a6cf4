#pragma once

#include "game/quests.h"

namespace velmora {

class Widgets;

/// The parameters of the scene "scn_battle".
struct BattleParams {
    std::string distribution;
    // Where the player stood.
    std::string mapName;
    int x = 0;
    int y = 0;
    std::string questId;  ///< The quest that a victory completes; empty is none.
};

/// The talk, the tips and the titles around taking a quest and handing it in.
/// Nothing changes until the talk is over, and nothing at all once its `owner` has ended.
class QuestGiver {
public:
    explicit QuestGiver(Widgets& widgets) : widgets(widgets) {}

    /// False when this NPC does not offer the quest now.
    bool newQuest(const Lifetime& owner, const std::string& id, const std::string& npcId);
    /// False when this NPC does not take the quest back now.
    bool finishQuest(const Lifetime& owner, const std::string& id, const std::string& npcId,
                     std::function<void()> onFinished = {});

private:
    const QuestDefinition& definitionOf(const std::string& id) const;
    std::string dialogueOf(const std::string& id, std::string_view stage) const;
    void accept(const std::string& id, const std::string& npcId);
    bool handIn(const std::string& id, const std::string& npcId);
    /// Tells what came of it, and whether that was a success.
    bool announce(Quests::Outcome outcome, const ItemList& gifts) const;
    void startBattle(const std::string& id) const;

    Widgets& widgets;
};

}  // namespace velmora
