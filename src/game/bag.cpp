/*
 * The bag lives in one text property. Methods that change it parse that text into a fresh list of
 * slots, work on the copy and write the whole list back through saveBag, which also calls for an
 * upload. A check that fails returns before saveBag, so the stored text stays as it was. Slot
 * numbers count from 1 and list elements from 0; slotAt makes the step between them. Where the
 * quick-use button or a balance changes along with the bag, a Properties::Batch spans the writes.
 */
#include "game/bag.h"

#include "core/cst.h"
#include "game/cloud_sync.h"
#include "game/record_fields.h"

namespace velmora {

namespace {

constexpr std::string_view BAG = "bag";
constexpr std::string_view CAPACITY = "bag_capacity";
/// The item on the quick-use button, with its slot.
constexpr std::string_view BINDING = "item_button";

/// Any other style comes after these.
constexpr std::array<std::string_view, 10> STYLE_ORDER{
    "bonus", "key_item", "item", "undefined", "mushroom_1", "mushroom_2", "spore", "gloves", "shoes", "neck"};

// Slot 1 is element 0. Zero, negatives such as ANY_SLOT and numbers past the end give null. The
// pointer leads into the caller's list, so it holds only while that list is not resized.
ItemRecord* slotAt(ItemList& slots, int sid) {
    return sid >= 1 && sid <= std::ssize(slots) ? &slots[sid - 1] : nullptr;
}

bool holds(const ItemRecord& slot, std::string_view itemId) {
    return !slot.isEmpty() && slot.itemId == itemId;
}

void pour(ItemRecord& from, ItemRecord& into) {
    into.amount = addAmounts(into.amount, from.amount);
    from.amount = 0;
}

/// Takes from the first slots on. False when they ran out.
bool drawUnits(ItemList& slots, std::string_view itemId, Amount wanted) {
    for (ItemRecord& slot : slots) {
        if (!holds(slot, itemId)) continue;
        // With 5 wanted and slots of 3 and 4, the first gives 3 and the second 2, which leaves 2
        // in it.
        const Amount drawn = std::min(wanted, slot.amount);
        slot.amount -= drawn;
        wanted -= drawn;
    }
    // On false, the slots visited stay reduced, so the caller must pass a copy that it can drop.
    return wanted == 0;
}

}  // namespace

int Bag::capacity() const {
    return std::clamp(properties.get(CAPACITY).toInt(), cst::MIN_BAG_CAPACITY, SLOT_LIMIT);
}

ItemList Bag::getItemsFromBag() const {
    const RecordFields parts(properties.getString(BAG), "|");
    ItemList slots(capacity());
    for (int i = 0; i < std::ssize(slots); ++i) {
        auto item = parseItem(parts[i].text());
        // A part that fails any of these tests leaves the default record in its slot. This is what
        // lets getMatchItemsFromBag and rankOf call at() on a filled slot.
        if (!item || item->isEmpty() || !itemsData.contains(item->itemId)) continue;
        // The position in the text decides the number, so switchItemByBagId and OrganizeBag can
        // move records without renumbering them.
        item->sid = i + 1;
        slots[i] = std::move(*item);
    }
    return slots;
}

ItemList Bag::getMatchItemsFromBag() const {
    ItemList slots = getItemsFromBag();
    std::erase_if(slots, [this](const ItemRecord& slot) {
        // The empty test must come first, because at() throws for an id without a definition. The
        // slots that remain keep their sid, which no longer matches their place in the list.
        return slot.isEmpty() || !itemsData.at(slot.itemId).match_useable;
    });
    return slots;
}

std::optional<ItemRecord> Bag::getItemDataByBagId(int sid) const {
    ItemList slots = getItemsFromBag();
    const ItemRecord* slot = slotAt(slots, sid);
    // An empty slot still gives a record; only a number outside the bag gives none.
    return slot ? std::optional(*slot) : std::nullopt;
}

int Bag::getBagIdByItemId(std::string_view itemId) const {
    for (const ItemRecord& slot : getItemsFromBag()) {
        if (holds(slot, itemId)) return slot.sid;
    }
    return 0;
}

Amount Bag::getItemAmount(std::string_view id) const {
    // A property with a value comes before an item of the same name. takeAll chooses in the same
    // way, so an amount shown here is drawn from the same source there.
    if (!properties.get(id).isNone()) return properties.getInt(id);
    Amount total = 0;
    for (const ItemRecord& slot : getItemsFromBag()) {
        if (holds(slot, id)) total = addAmounts(total, slot.amount);
    }
    return total;
}

double Bag::getItemDurability(std::string_view itemId) const {
    const ItemDefinition* item = itemsData.find(itemId);
    return item ? item->durability : 0;
}

Bag::Space Bag::getBagFreeSpace() const {
    const ItemList slots = getItemsFromBag();
    return {.free = static_cast<int>(std::ranges::count_if(slots, &ItemRecord::isEmpty)),
            .capacity = static_cast<int>(slots.size())};
}

bool Bag::canAddItemsToBag(const ItemList& items) const {
    const auto needsSlot = [this](const ItemRecord& item) {
        // Each entry is judged against the bag as stored, not as earlier entries would leave it:
        // two entries of one stackable item that is not yet in the bag count as two slots.
        return !isStackable(item.itemId) || getBagIdByItemId(item.itemId) == 0;
    };
    return std::ranges::count_if(items, needsSlot) <= getBagFreeSpace().free;
}

void Bag::saveBag(const ItemList& slots) {
    ItemList written = slots;
    // The text needs one part for each slot, empty ones too, since the reader numbers slots by
    // position. A short list is padded and a long one cut.
    written.resize(capacity());
    std::string text;
    for (const ItemRecord& slot : written) {
        text += item2Str(slot) + '|';
    }
    properties.set(BAG, text);
    sync.upload();
}

bool Bag::addItemToBag(int sid, std::string_view itemId, Amount amount, double durability, int quality,
                       double ext) {
    ItemList slots = getItemsFromBag();
    if (!place(slots, sid, {std::string(itemId), toAmount(amount), durability, quality, ext})) return false;
    saveBag(slots);
    return true;
}

bool Bag::place(ItemList& slots, int sid, ItemRecord item) const {
    if (sid <= 0) {
        const auto stack =
            std::ranges::find_if(slots, [&](const auto& slot) { return holds(slot, item.itemId); });
        // Only an item placed by ANY_SLOT, or by another number below 1, joins a stack.
        if (stack != slots.end() && isStackable(item.itemId)) {
            pour(item, *stack);
            return true;
        }
        // In a full bag of 20 the search ends past the last slot and gives 21, which slotAt turns
        // into null, so the result is false.
        sid = static_cast<int>(std::ranges::find_if(slots, &ItemRecord::isEmpty) - slots.begin()) + 1;
    }
    ItemRecord* slot = slotAt(slots, sid);
    // A slot that was asked for by number must be empty, even if it holds a stack of the same
    // item.
    if (!slot || !slot->isEmpty()) return false;
    *slot = std::move(item);
    slot->sid = sid;
    return true;
}

bool Bag::removeItemByBagId(int sid, Amount n) {
    ItemList slots = getItemsFromBag();
    ItemRecord* slot = slotAt(slots, sid);
    // A negative count is refused because subtracting it would add units.
    if (!slot || slot->isEmpty() || n < 0 || slot->amount < n) return false;
    slot->amount -= n;
    saveBag(slots);
    return true;
}

bool Bag::takeAll(const AmountList& price) {
    const ItemList before = getItemsFromBag();
    ItemList slots = before;
    std::map<std::string, Amount> balances;
    for (const auto& [id, amount] : price) {
        if (amount < 0) return false;
        if (properties.get(id).isNone()) {
            if (!drawUnits(slots, id, amount)) return false;
        } else {
            // The balance is kept from the first entry of an id, so later entries draw on what is
            // left. With 100 coins, entries of 60 and 50 fail, as 40 is less than 50.
            Amount& balance = balances.try_emplace(id, properties.getInt(id)).first->second;
            if (balance < amount) return false;
            balance -= amount;
        }
    }

    // Up to here only copies have changed. No refusal comes after this point, which is what makes
    // the payment whole or nothing.
    const Properties::Batch batch(properties);
    for (const auto& [name, balance] : balances) {
        properties.set(name, balance);
    }
    // A price paid from properties alone needs neither a rewrite of the bag nor an upload.
    if (slots != before) saveBag(slots);
    return true;
}

void Bag::setItemDurability(int sid, double durability) {
    ItemList slots = getItemsFromBag();
    ItemRecord* slot = slotAt(slots, sid);
    if (!slot || slot->isEmpty()) return;
    slot->durability = durability;
    saveBag(slots);
}

void Bag::switchItemByBagId(int target, int source) {
    ItemList slots = getItemsFromBag();
    ItemRecord* to = slotAt(slots, target);
    ItemRecord* from = slotAt(slots, source);
    // One slot on both sides must stop here: pour would add the amount to itself and then set it
    // to zero.
    if (!to || !from || to == from) return;

    const Properties::Batch batch(properties);
    // An empty target never counts as holding the item, so a drop on it is a swap, which amounts
    // to a move.
    if (holds(*to, from->itemId) && isStackable(to->itemId)) {
        pour(*from, *to);
    } else {
        std::swap(*to, *from);
        PipeTable button = properties.getTable(BINDING);
        // Read once, before either change. With target 2 and source 5, a button on 2 is set to 5;
        // a fresh read would then match the source and set it back to 2.
        const Value bound = button["bagId"];
        if (bound == target) button.set("bagId", source);
        if (bound == source) button.set("bagId", target);
        properties.setTable(BINDING, button);
    }
    saveBag(slots);
}

void Bag::OrganizeBag() {
    ItemList slots = getItemsFromBag();
    // Merging comes before sorting, so that the slots it empties move to the end with the others.
    mergeStacks(slots);
    std::ranges::stable_sort(slots, {}, [this](const ItemRecord& slot) { return rankOf(slot); });

    const Properties::Batch batch(properties);
    if (PipeTable button = properties.getTable(BINDING); button.contains("itemId")) {
        // The slots have moved, so the button finds its item by id. If no slot holds it, bagId
        // stays as it was.
        for (int sid = 1; sid <= std::ssize(slots); ++sid) {
            if (holds(slots[sid - 1], button["itemId"].text())) button.set("bagId", sid);
        }
        properties.setTable(BINDING, button);
    }
    saveBag(slots);
}

bool Bag::isStackable(std::string_view itemId) const {
    const ItemDefinition* item = itemsData.find(itemId);
    return item && item->can_folder;
}

void Bag::mergeStacks(ItemList& slots) const {
    std::map<std::string, ItemRecord*> lastStacks;
    // Running backwards makes the last stack the one that collects: stacks of 3, 4 and 5 end as 0,
    // 0 and 12. The stored pointers stay good because the list keeps its size.
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        if (!isStackable(slot->itemId)) continue;
        const auto [last, isFirstSeen] = lastStacks.try_emplace(slot->itemId, &*slot);
        if (!isFirstSeen) pour(*slot, *last->second);
    }
}

int Bag::rankOf(const ItemRecord& slot) const {
    if (slot.isEmpty()) return std::numeric_limits<int>::max();
    // A style that is not listed gets 10, the length of the list: after "neck" at 9 and before the
    // empty slots.
    return static_cast<int>(std::ranges::find(STYLE_ORDER, itemsData.at(slot.itemId).style) -
                            STYLE_ORDER.begin());
}

}  // namespace velmora
