/*
 * Leads the player through taking a quest and handing it in. `newQuest` and `finishQuest` first
 * ask for the quest's state, then open a talk or a question and return; the quest changes later,
 * when the callback reaches `accept` or `handIn`. Both pass the outcome to `announce`, and go on
 * to titles and a possible battle only if it reports success.
 */
#include "widgets/quest_giver.h"

#include <fmt/format.h>

#include "game/mgr_game.h"
#include "ui/ui.h"
#include "widgets/widgets.h"

namespace velmora {

namespace {

std::string titleKey(const std::string& id) {
    return fmt::format("quest.{}.title", id);
}

std::string pageKey(const std::string& id, std::string_view stage, int page) {
    return fmt::format("quest.{}.{}.{}", id, stage, page);
}

}  // namespace

bool QuestGiver::newQuest(const Lifetime& owner, const std::string& id, const std::string& npcId) {
    if (widgets.mgr_game.quests.stateOf(id, npcId) != QuestState::Takeable) return false;
    // The ids are copied because this runs after `newQuest` has returned, when the caller's
    // strings may be gone.
    const auto onAgreed = [this, id, npcId] { accept(id, npcId); };
    if (!definitionOf(id).need_concent) {
        // While another conversation is open `show` refuses, and so this returns false even for a
        // quest that can be taken.
        return widgets.pop_talking.show(
            owner, {.dialog = dialogueOf(id, "start"), .npcId = npcId, .onFinished = onAgreed});
    }
    // A quest that needs consent puts only its first start page into the box. Cancel changes
    // nothing, so the quest can be offered again.
    const std::string question = widgets.core.mgr_lang.getString(pageKey(id, "start", 1));
    // The message box is given no owner, so the callback is guarded here; `DialoguePanel::show`
    // does that for its own.
    widgets.ui.mgr_msgbox.show(MsgBoxManager::QUESTION,
                               {.msg = question, .onOk = owner.guard(onAgreed), .onCancel = [] {}});
    return true;
}

bool QuestGiver::finishQuest(const Lifetime& owner, const std::string& id, const std::string& npcId,
                             std::function<void()> onFinished) {
    if (widgets.mgr_game.quests.stateOf(id, npcId) != QuestState::Ready) return false;
    const auto afterTalk = [this, id, npcId, onFinished = std::move(onFinished)] {
        // The caller hears of the end only if the quest was really handed in, so not when the bag
        // was full.
        if (handIn(id, npcId) && onFinished) onFinished();
    };
    return widgets.pop_talking.show(
        owner, {.dialog = dialogueOf(id, "end"), .npcId = npcId, .onFinished = afterTalk});
}

const QuestDefinition& QuestGiver::definitionOf(const std::string& id) const {
    return widgets.mgr_game.adventureTables.questData->at(id);
}

std::string QuestGiver::dialogueOf(const std::string& id, std::string_view stage) const {
    const LanguageManager& mgr_lang = widgets.core.mgr_lang;
    std::string dialogue;
    for (int page = 1;; ++page) {
        const std::string key = pageKey(id, stage, page);
        // The first missing or empty page ends the dialogue: with pages 1, 2 and 4 the result is
        // "quest.<id>.start.1|quest.<id>.start.2|", and 4 is not reached.
        if (!mgr_lang.stringExists(key) || mgr_lang.getString(key).empty()) return dialogue;
        dialogue += key + '|';
    }
}

void QuestGiver::accept(const std::string& id, const std::string& npcId) {
    const QuestDefinition& quest = definitionOf(id);
    // Time has passed since `newQuest` asked for the state, so the outcome of this call decides
    // whether anything is shown.
    if (!announce(widgets.mgr_game.quests.accept(id, npcId), quest.take_quest_items)) return;
    widgets.effects.showCenterTitle(titleKey(id));
    widgets.effects.showtip("tip.take_quest", widgets.core.mgr_lang.getString(titleKey(id)));
    if (!quest.battle_target.empty()) startBattle(id);
}

bool QuestGiver::handIn(const std::string& id, const std::string& npcId) {
    if (!announce(widgets.mgr_game.quests.handIn(id, npcId), definitionOf(id).reward_items)) return false;
    widgets.effects.showCenterTitle(titleKey(id), "ui_quest_title_finished.tui");
    widgets.effects.showtip("tip.quest_completed", widgets.core.mgr_lang.getString(titleKey(id)));
    return true;
}

bool QuestGiver::announce(Quests::Outcome outcome, const ItemList& gifts) const {
    if (outcome == Quests::Outcome::BagFull) widgets.effects.showtip("tip.bag_full");
    // Only a full bag has a tip of its own; any other failure ends silently here.
    if (outcome != Quests::Outcome::Done) return false;
    // The gifts are only named here, as the call that produced the outcome has already run. An
    // empty list still counts as success.
    for (const ItemRecord& gift : gifts) {
        const std::string caption = widgets.mgr_game.getItemCaption(gift.itemId, gift.quality);
        widgets.effects.showtip("tip.get_item", caption, gift.amount);
    }
    return true;
}

void QuestGiver::startBattle(const std::string& id) const {
    const GameManager& mgr_game = widgets.mgr_game;
    const BattleParams battle{.distribution = definitionOf(id).battle_target,
                              .mapName = mgr_game.getString("map"),
                              .x = mgr_game.get("map_pos_x").toInt(),
                              .y = mgr_game.get("map_pos_y").toInt(),
                              .questId = id};
    widgets.core.engine.scenes.go("scn_battle", zoomInOut(300ms), battle);
}

}  // namespace velmora
