#pragma once

#include "game/item_record.h"
#include "game/properties.h"

namespace velmora {

class CloudSync;

/// The player's items, in slots numbered from 1. Every change is saved and sent to the cloud.
class Bag {
public:
    /// In place of a slot number: wherever the item fits.
    static constexpr int ANY_SLOT = -1;
    /// Far more slots than can be bought. It only keeps a damaged capacity from using up the memory.
    static constexpr int SLOT_LIMIT = 1000;

    /// How much room there is.
    struct Space {
        int free = 0;
        int capacity = 0;
    };

    Bag(const Table<ItemDefinition>& itemsData, Properties& properties, CloudSync& sync)
        : itemsData(itemsData), properties(properties), sync(sync) {}

    int capacity() const;
    /// One record for each slot; slot 1 is element 0. The item of a filled slot always has a definition.
    ItemList getItemsFromBag() const;
    /// The filled slots whose item is offered on a level board.
    ItemList getMatchItemsFromBag() const;
    /// None for a number that is no slot's.
    std::optional<ItemRecord> getItemDataByBagId(int sid) const;
    /// The first slot that holds the item; 0 when none does.
    int getBagIdByItemId(std::string_view itemId) const;
    /// The value of the property of that name, such as "coin", or else the item's units over all slots.
    Amount getItemAmount(std::string_view id) const;
    /// Of a new unit; 0 for an unknown item.
    double getItemDurability(std::string_view itemId) const;
    Space getBagFreeSpace() const;
    bool canAddItemsToBag(const ItemList& items) const;

    void saveBag(const ItemList& slots);
    /// False when the given slot is not empty or, for `ANY_SLOT`, when the bag is full.
    bool addItemToBag(int sid, std::string_view itemId, Amount amount, double durability = 1, int quality = 1,
                      double ext = 1);
    /// False, taking nothing, when the slot holds fewer.
    bool removeItemByBagId(int sid, Amount n = 1);
    /// Pays an amount of a property, or of an item from as many slots as it needs. False when there is too
    /// little; nothing is taken then.
    bool take(std::string_view id, Amount amount) { return takeAll({{std::string(id), amount}}); }
    /// Pays the whole list, or nothing.
    bool takeAll(const AmountList& price);
    void setItemDurability(int sid, double durability);
    /// Drops slot `source` on slot `target`: stacks of one item merge, anything else changes places.
    void switchItemByBagId(int target, int source);
    /// Merges the stacks and sorts the slots by their item's style.
    void OrganizeBag();

    /// What `addItemToBag` does, on a copy of the slots: for a change that is saved with others, or not at
    /// all.
    bool place(ItemList& slots, int sid, ItemRecord item) const;

private:
    bool isStackable(std::string_view itemId) const;
    void mergeStacks(ItemList& slots) const;
    int rankOf(const ItemRecord& slot) const;

    const Table<ItemDefinition>& itemsData;
    Properties& properties;
    CloudSync& sync;
};

}  // namespace velmora
