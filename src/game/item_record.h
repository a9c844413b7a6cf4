#pragma once

#include "game/amount.h"

namespace velmora {

/// A stack of one item, as it is stored. A default one is an empty slot.
struct ItemRecord {
    std::string itemId;
    Amount amount = 0;
    double durability = 1;
    int quality = -1;  ///< 1 to 5 once read.
    double ext = -1;   ///< 0 to 99 once read.
    int sid = -1;      ///< The slot, from 1, of a record read from the bag; never written.

    bool isEmpty() const { return itemId.empty() || amount <= 0; }

    bool operator==(const ItemRecord&) const = default;
};

using ItemList = std::vector<ItemRecord>;

std::string item2Str(const ItemRecord& record);
/// None for the empty text. Any other text gives a record.
std::optional<ItemRecord> parseItem(std::string_view text);
/// The records of a text that joins them with "|".
ItemList parseItemList(std::string_view text);

}  // namespace velmora
