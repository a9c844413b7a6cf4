#pragma once

#include "game/bag.h"

namespace velmora {

/// The items that the hero wears. A slot is named after the style of the items that fit it.
class Equipment {
public:
    Equipment(const Table<ItemDefinition>& itemsData, Properties& properties, Bag& bag)
        : itemsData(itemsData), properties(properties), bag(bag) {}

    std::optional<ItemRecord> getEquipedItem(std::string_view slot) const;
    bool isEquiped(std::string_view itemId) const;

    /// Wears a unit from bag slot `sid`; what was worn goes into the bag. False, changing nothing, when the
    /// item does not fit the slot or the bag has no room for the old one.
    bool equip(std::string_view slot, int sid);
    /// Bares the slot. The caller has put its item elsewhere.
    void unequip(std::string_view slot);
    /// Wears the item down by one use. False when nothing is worn.
    bool decEquipedDurability(std::string_view slot,
                              const std::function<void(const std::string& itemId)>& onBroken = {});

private:
    const Table<ItemDefinition>& itemsData;
    Properties& properties;
    Bag& bag;
};

}  // namespace velmora
