/*
 * Keeps the worn items as stored properties, one per slot, each holding an item record as text.
 * `equip` works on a copy of the bag's slots and saves only after each check has passed, so an
 * early return leaves both the bag and the properties as they were. `unequip` and a broken item
 * clear the property without touching the bag.
 */
#include "game/equipment.h"

namespace velmora {

namespace {

std::string propertyOf(std::string_view slot) {
    return std::string("e_").append(slot);
}

}  // namespace

std::optional<ItemRecord> Equipment::getEquipedItem(std::string_view slot) const {
    auto worn = parseItem(properties.getString(propertyOf(slot)));
    if (worn && worn->itemId.empty()) worn.reset();
    return worn;
}

// The item's style names the one slot it could be in, so a single slot is read.
bool Equipment::isEquiped(std::string_view itemId) const {
    const ItemDefinition* item = itemsData.find(itemId);
    if (!item || !item->isEquipment()) return false;
    const auto worn = getEquipedItem(item->style);
    return worn && worn->itemId == itemId;
}

bool Equipment::equip(std::string_view slot, int sid) {
    const ItemRecord taken = bag.getItemDataByBagId(sid).value_or(ItemRecord());
    if (taken.isEmpty() || itemsData.at(taken.itemId).style != slot) return false;
    // The item would vanish into a slot that is not stored.
    if (!properties.isDeclared(propertyOf(slot))) return false;

    ItemList slots = bag.getItemsFromBag();
    --slots[sid - 1].amount;
    // The stored record carries the count of the stack it was taken from, so it is set to one unit
    // before it returns to the bag. Slot `sid` is tried first, since taking the last unit may have
    // emptied it.
    if (auto old = getEquipedItem(slot)) {
        old->amount = 1;
        if (!bag.place(slots, sid, *old) && !bag.place(slots, Bag::ANY_SLOT, *old)) return false;
    }
    const Properties::Batch batch(properties);
    properties.set(propertyOf(slot), item2Str(taken));
    bag.saveBag(slots);
    return true;
}

void Equipment::unequip(std::string_view slot) {
    if (getEquipedItem(slot)) properties.set(propertyOf(slot), "");
}

bool Equipment::decEquipedDurability(std::string_view slot,
                                     const std::function<void(const std::string& itemId)>& onBroken) {
    auto worn = getEquipedItem(slot);
    if (!worn) return false;
    if (const ItemDefinition* item = itemsData.find(worn->itemId)) worn->durability -= item->db_dec;
    if (worn->durability > 0) {
        properties.set(propertyOf(slot), item2Str(*worn));
    } else {
        unequip(slot);
        if (onBroken) onBroken(worn->itemId);
    }
    return true;
}

}  // namespace velmora
