#pragma once

#include "game/adventure_tables.h"
#include "game/bag.h"

namespace velmora {

/// How far a quest has come, as one NPC sees it.
struct QuestStatus {
    /// So many of one item or monster, out of those asked for.
    struct Target {
        Amount current = 0;
        Amount max = 0;

        bool operator==(const Target&) const = default;
    };
    using Targets = std::map<std::string, Target>;

    std::string questId;
    bool canTake = false;
    bool isFinished = false;
    bool isTaken = false;
    bool canFinish = false;
    double percent = 0;  ///< From 0 to 1.
    Targets items_target;
    Targets monster_target;
};

enum class QuestState { None = 0, Locked = 1, Takeable = 2, InProgress = 3, Ready = 4, Finished = 5 };

QuestState getQuestState(const std::optional<QuestStatus>& status);

/// The quests that the player has taken and finished. Talking about them is `QuestGiver`'s affair.
class Quests {
public:
    /// A taken quest as it is stored.
    struct Entry {
        std::string id;
        /// One for each monster target. A battle quest's first is set once its battle is won.
        IdList counters;

        bool operator==(const Entry&) const = default;
    };

    /// What came of taking a quest or handing it in. Only `Done` has changed anything.
    enum class Outcome { Done, Refused, BagFull };

    Quests(const Table<ItemDefinition>& itemsData, const AdventureTables& tables, Properties& properties,
           Bag& bag)
        : itemsData(itemsData), tables(tables), properties(properties), bag(bag) {}

    std::vector<Entry> getCurrentQuestList() const;
    std::optional<Entry> getQuest(std::string_view id) const;
    bool isQuestAccepted(std::string_view id) const { return getQuest(id).has_value(); }
    bool isQuestFinished(std::string_view id) const;
    bool canTakeQuest(std::string_view id, std::string_view npcId) const;

    /// None for a finished quest. A quest whose battle has not been won is dropped by the asking.
    std::optional<QuestStatus> getQuestStatus(const std::string& id, std::string_view npcId);
    QuestState stateOf(const std::string& id, std::string_view npcId) {
        return getQuestState(getQuestStatus(id, npcId));
    }
    /// A quest that this NPC offers or waits for.
    std::optional<std::string> getCurrentQuestByNpcId(std::string_view npcId);

    /// Takes a quest, with the items that come with it.
    Outcome accept(const std::string& id, std::string_view npcId);
    /// Finishes a quest: its target items for its rewards.
    Outcome handIn(const std::string& id, std::string_view npcId);
    void abortQuest(std::string_view id);
    void finishBattleByQuestId(std::string_view id);
    void modifyQuestByMonsterKilled(std::string_view monsterId);

private:
    void measure(QuestStatus& status, const QuestDefinition& quest, const Entry& entry) const;
    bool give(const ItemList& items);
    void store(const std::vector<Entry>& entries);

    const Table<ItemDefinition>& itemsData;
    const AdventureTables& tables;
    Properties& properties;
    Bag& bag;
};

}  // namespace velmora
