/*
 * Keeps the player's taken and finished quests as two texts in the properties, and works out from
 * them what a given NPC can do with a quest. No list is held in memory: each call parses the
 * stored text, changes its own copy and writes the whole text back. The state of a quest comes
 * from getQuestStatus, which lets measure count the targets and getQuestState sum up the flags.
 * Taking a quest and handing it in start from that state, move items through give, and make their
 * changes inside one batch, so that items and quest lists are saved together.
 */
#include "game/quests.h"

#include <fmt/ranges.h>

#include "game/record_fields.h"

namespace velmora {

namespace {

constexpr std::string_view CURRENT = "quests_current";
constexpr std::string_view FINISHED = "quests_finished";

// The id comes first, then the counters, all joined by "#": quest "q1" with counters 2 and 0
// becomes "q1#2#0". Without counters it is "q1#".
IdList textsOf(const std::vector<Quests::Entry>& entries) {
    IdList texts;
    for (const auto& [id, counters] : entries) {
        texts.push_back(fmt::format("{}#{}", id, fmt::join(counters, "#")));
    }
    return texts;
}

// A stored entry may have fewer counters than its quest has targets; a counter that is not there
// counts as 0.
Amount counterOf(const Quests::Entry& entry, std::size_t index) {
    return index < entry.counters.size() ? toAmount(entry.counters[index]) : 0;
}

// Fills a gap with zeros, so that each counter stays at the index of its target: setting index 2
// of an entry that holds only "4" to 1 gives "4", "0", "1".
void setCounter(Quests::Entry& entry, std::size_t index, Amount count) {
    if (index >= entry.counters.size()) entry.counters.resize(index + 1, "0");
    entry.counters[index] = std::to_string(count);
}

}  // namespace

// The order of the tests matters: canFinish counts only once the quest is taken, and canTake only
// before. A finished quest has no status from getQuestStatus, so it comes out as None.
QuestState getQuestState(const std::optional<QuestStatus>& status) {
    if (!status) return QuestState::None;
    if (!status->isTaken) return status->canTake ? QuestState::Takeable : QuestState::Locked;
    if (status->isFinished) return QuestState::Finished;
    return status->canFinish ? QuestState::Ready : QuestState::InProgress;
}

std::vector<Quests::Entry> Quests::getCurrentQuestList() const {
    std::vector<Entry> entries;
    for (const std::string& text : splitEntries(properties.getString(CURRENT))) {
        const IdList fields = sptools::split("#", text);
        if (!fields.empty()) entries.push_back({fields.front(), {fields.begin() + 1, fields.end()}});
    }
    return entries;
}

std::optional<Quests::Entry> Quests::getQuest(std::string_view id) const {
    for (Entry& entry : getCurrentQuestList()) {
        if (entry.id == id) return std::move(entry);
    }
    return std::nullopt;
}

bool Quests::isQuestFinished(std::string_view id) const {
    // Whole entries are compared, so "q1" is not found in a list that holds only "q10".
    return std::ranges::count(splitEntries(properties.getString(FINISHED)), id) > 0;
}

bool Quests::canTakeQuest(std::string_view id, std::string_view npcId) const {
    const QuestDefinition* quest = tables.questData->find(id);
    if (!quest || isQuestAccepted(id) || quest->start_npc != npcId) return false;
    if (!quest->require_quest.empty() && !isQuestFinished(quest->require_quest)) return false;
    return quest->can_repeat || !isQuestFinished(id);
}

std::optional<QuestStatus> Quests::getQuestStatus(const std::string& id, std::string_view npcId) {
    if (isQuestFinished(id)) return std::nullopt;
    QuestStatus status{.questId = id, .canTake = canTakeQuest(id, npcId)};
    const QuestDefinition* quest = tables.questData->find(id);
    const auto entry = getQuest(id);
    if (!quest || !entry) return status;

    status.isTaken = true;
    // Starts as whether this NPC ends the quest; measure can only clear it, never set it.
    status.canFinish = quest->end_npc == npcId;
    measure(status, *quest, *entry);
    if (quest->battle_target.empty()) return status;
    // An unwon battle has no first counter. Its entry is erased before the status is asked for
    // again, so the second call returns at the check for an entry and the recursion ends there.
    if (entry->counters.empty() || entry->counters.front().empty()) {
        abortQuest(id);
        return getQuestStatus(id, npcId);
    }
    status.percent = 1;
    return status;
}

void Quests::measure(QuestStatus& status, const QuestDefinition& quest, const Entry& entry) const {
    QuestStatus::Target total;
    const auto note = [&](QuestStatus::Targets& targets, const NamedAmount& wanted, Amount had) {
        // The cap keeps a surplus of one target from making up for another. With 3 of one and 2 of
        // another wanted, and 5 and 1 had, the total is 3 + 1 out of 5: percent is 0.8 and the
        // quest cannot be finished.
        const Amount current = std::min(std::max<Amount>(had, 0), wanted.amount);
        targets[wanted.id] = {current, wanted.amount};
        total = {total.current + current, total.max + wanted.amount};
        if (current < wanted.amount) status.canFinish = false;
    };
    for (const NamedAmount& item : quest.items_target) {
        note(status.items_target, item, bag.getItemAmount(item.id));
    }
    for (std::size_t i = 0; i < quest.monster_target.size(); ++i) {
        note(status.monster_target, quest.monster_target[i], counterOf(entry, i));
    }
    // Without targets percent keeps its 0, and nothing is divided by zero.
    if (total.max > 0) status.percent = static_cast<double>(total.current) / static_cast<double>(total.max);
}

std::optional<std::string> Quests::getCurrentQuestByNpcId(std::string_view npcId) {
    for (const auto& [id, quest] : *tables.questData) {
        if (quest.start_npc != npcId && quest.end_npc != npcId) continue;
        const QuestState state = stateOf(id, npcId);
        // Relies on the order of the enum's values: Takeable, InProgress and Ready lie next to
        // each other. The first match in table order wins.
        if (state >= QuestState::Takeable && state <= QuestState::Ready) return id;
    }
    return std::nullopt;
}

Quests::Outcome Quests::accept(const std::string& id, std::string_view npcId) {
    if (stateOf(id, npcId) != QuestState::Takeable) return Outcome::Refused;
    const QuestDefinition& quest = tables.questData->at(id);
    const Properties::Batch batch(properties);
    // Comes before the list is changed, so that a full bag leaves the quest untaken.
    if (!give(quest.take_quest_items)) return Outcome::BagFull;

    std::vector<Entry> entries = getCurrentQuestList();
    entries.push_back({id, IdList(quest.monster_target.size(), "0")});
    store(entries);
    return Outcome::Done;
}

Quests::Outcome Quests::handIn(const std::string& id, std::string_view npcId) {
    if (stateOf(id, npcId) != QuestState::Ready) return Outcome::Refused;
    const QuestDefinition& quest = tables.questData->at(id);
    const Properties::Batch batch(properties);
    // The target items are still in the bag here, so the rewards must fit beside them.
    if (!give(quest.reward_items)) return Outcome::BagFull;

    std::vector<Entry> entries = getCurrentQuestList();
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == id; });
    properties.set(CURRENT, closeEntries(textsOf(entries)));
    // Splitting and closing again puts a "|" after the last id whether or not it had one: "q1|q2"
    // becomes "q1|q2|", then "q1|q2|q3". Appending directly would run two ids together.
    properties.set(FINISHED, closeEntries(splitEntries(properties.getString(FINISHED))) + id);
    bag.takeAll(quest.items_target);
    properties.add("coin", quest.reward_coins);
    return Outcome::Done;
}

void Quests::abortQuest(std::string_view id) {
    std::vector<Entry> entries = getCurrentQuestList();
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == id; });
    store(entries);
}

// Sets the first counter, which getQuestStatus looks for in a battle quest.
void Quests::finishBattleByQuestId(std::string_view id) {
    std::vector<Entry> entries = getCurrentQuestList();
    for (Entry& entry : entries) {
        if (entry.id == id) setCounter(entry, 0, 1);
    }
    store(entries);
}

// One kill counts in each taken quest that wants the monster. Counters may run past the amount
// wanted, as measure caps them; an entry whose quest is not in the table is left as it is.
void Quests::modifyQuestByMonsterKilled(std::string_view monsterId) {
    std::vector<Entry> entries = getCurrentQuestList();
    for (Entry& entry : entries) {
        const QuestDefinition* quest = tables.questData->find(entry.id);
        for (std::size_t i = 0; quest && i < quest->monster_target.size(); ++i) {
            if (quest->monster_target[i].id == monsterId) setCounter(entry, i, counterOf(entry, i) + 1);
        }
    }
    store(entries);
}

// Asks about all items together before adding the first, so that a refusal leaves none of them
// behind in the bag.
bool Quests::give(const ItemList& items) {
    if (!bag.canAddItemsToBag(items)) return false;
    for (const ItemRecord& item : items) {
        const ItemDefinition* kind = itemsData.find(item.itemId);
        // An item never gets more durability than its kind allows, or more than 1 if the kind is
        // unknown.
        const double durability = std::min(item.durability, kind ? kind->durability : 1);
        bag.addItemToBag(Bag::ANY_SLOT, item.itemId, item.amount, durability, item.quality, item.ext);
    }
    return true;
}

void Quests::store(const std::vector<Entry>& entries) {
    const std::string text = fmt::format("{}", fmt::join(textsOf(entries), "|"));
    // Most kills count for no quest, and need no save.
    if (text != properties.getString(CURRENT)) properties.set(CURRENT, text);
}

}  // namespace velmora
