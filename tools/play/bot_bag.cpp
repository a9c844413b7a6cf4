// The bot's care of its bag: a full bag leaves the Nursery's mushrooms and the boards' rewards behind.
#include "play/bot.h"
#include "play/bot_plan.h"

namespace velmora {

using namespace bot_plan;

namespace {

/// Of the bag's slots, how many stand free.
int freeSlots(const ItemList& slots) {
    return static_cast<int>(std::ranges::count_if(slots, &ItemRecord::isEmpty));
}

}  // namespace

bool Bot::tidyBag() {
    if (sight.scene() != "scn_map" || !sight.overlay().empty() || !sight.shows("btnBag")) return false;
    const ItemList slots = driver().app.mgr_game.bag.getItemsFromBag();
    // `recentlyTried` is asked last, so only a bag that is nearly full uses up the retry window.
    if (freeSlots(slots) > BAG_ROOM || recentlyTried("bag", RETRY_AFTER)) return false;

    std::vector<std::pair<std::string, Clearing>> plan;
    // The plan is made from this list before the bag is opened. An item that fills two slots is
    // planned twice, once for each slot that it may free; the later call returns early if the item
    // is no longer shown.
    for (const ItemRecord& slot : slots) {
        if (slot.isEmpty()) continue;
        if (const Clearing clearing = clearingOf(slot.itemId); clearing != Clearing::Keep)
            plan.emplace_back(slot.itemId, clearing);
    }
    // When nothing else makes room, the lowest mushrooms go: the pool and the plan want the higher ones.
    if (freeSlots(slots) + static_cast<int>(plan.size()) <= BAG_ROOM) {
        // Planned stacks count as free slots. If BAG_ROOM were 2, one free slot and one planned
        // stack would still not exceed it, so a mushroom would go as well.
        if (const auto spare = spareMushroom(slots)) plan.emplace_back(*spare, Clearing::Drop);
    }
    if (plan.empty()) return false;

    press("btnBag");
    // Something else opened or stayed in front. It is cleared away and the pass counts as acted;
    // the bag is tried again after RETRY_AFTER.
    if (!sight.shows("layerBagMain")) {
        clearInterruptions();
        return true;
    }
    for (const auto& [itemId, clearing] : plan)
        clearStack(itemId, clearing);
    if (sight.shows("btnClose")) press("btnClose");
    line.note(fmt::format("tidied the bag: {} of {} slots free",
                          freeSlots(driver().app.mgr_game.bag.getItemsFromBag()),
                          driver().app.mgr_game.bag.capacity()));
    return true;
}

// Items that are unknown or cannot be removed are kept. Being usable directly is decided before
// being a board or duel item, so a basket whose store is full is kept and never reaches the drop.
Bot::Clearing Bot::clearingOf(const std::string& itemId) const {
    const ItemDefinition* item = driver().app.mgr_game.tables.itemsData.find(itemId);
    if (!item || !item->removable) return Clearing::Keep;
    if (item->direct_useable && !item->use_effect.empty()) {
        // A basket is kept while its store is full, as what does not fit would be lost.
        const bool fits = std::ranges::all_of(
            item->use_effect, [this](const NamedAmount& effect) { return hasRoomFor(effect.id); });
        // Every effect has to fit: an item that fills two stores is kept while either of them is
        // full.
        return fits ? Clearing::Use : Clearing::Keep;
    }
    // The bot plays its boards and duels without items.
    if (item->match_useable || item->duel_useable) return Clearing::Drop;
    return Clearing::Keep;
}

std::optional<std::string> Bot::spareMushroom(const ItemList& slots) const {
    const Tables& tables = driver().app.mgr_game.tables;
    const ItemDefinition* lowest = nullptr;
    int highest = 0;
    for (const ItemRecord& slot : slots) {
        const ItemDefinition* item = slot.isEmpty() ? nullptr : tables.itemsData.find(slot.itemId);
        if (!item || !item->isMushroom() || !item->removable) continue;
        // The highest level counts reserved mushrooms too, so this comes before the check that
        // skips them. With levels 2, 3 and 5 held and level 2 reserved, the spare one is level 3.
        highest = std::max(highest, item->level);
        if (reserve.contains(item->id)) continue;
        if (!lowest || item->level < lowest->level) lowest = item;
    }
    // When the lowest that is left is also the highest held, there is none to spare, so the best
    // level is not given up.
    if (!lowest || lowest->level >= highest) return std::nullopt;
    return lowest->id;
}

void Bot::clearStack(const std::string& itemId, Clearing clearing) {
    const Bag& bag = driver().app.mgr_game.bag;
    // The bag may stand on any page, for instance the one where the last stack was found, so the
    // search goes right to the end and then back left. MOST_PAGES bounds both loops.
    for (int page = 0; page < MOST_PAGES && !sight.shows(itemId) && sight.isEnabled("btnRight"); ++page) {
        press("btnRight");
    }
    for (int page = 0; page < MOST_PAGES && !sight.shows(itemId) && sight.isEnabled("btnLeft"); ++page) {
        press("btnLeft");
    }
    if (!sight.shows(itemId)) return;
    press(itemId);
    if (sight.overlay() != "pop_item_detail") return;
    // The amount at the start bounds the presses; the loop ends sooner when the detail overlay
    // closes.
    const Amount before = bag.getItemAmount(itemId);
    for (Amount unit = 0; unit < before && sight.overlay() == "pop_item_detail"; ++unit) {
        // Each use fills the stores further, so the choice is made again before every unit; the
        // rest of the stack is kept once a store has no room.
        if (clearing == Clearing::Use && clearingOf(itemId) != Clearing::Use) break;
        press(clearing == Clearing::Use ? "btnUse" : "btnRemove");
        // Throwing away may ask for confirmation first, and the unit goes only after that is
        // accepted.
        if (clearing == Clearing::Drop && sight.shows("lblMsg")) press("btnOk");
    }
    // The count comes from the bag itself and not from the presses, so a press that changed
    // nothing is not logged as an item used.
    line.note(fmt::format("{} {} of {}", clearing == Clearing::Use ? "used" : "threw away",
                          before - bag.getItemAmount(itemId), itemId));
    if (sight.overlay() == "pop_item_detail" && sight.shows("btnClose")) press("btnClose");
}

}  // namespace velmora
