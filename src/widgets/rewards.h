#pragma once

#include "widgets/services.h"

/// Handing an item to the player, whose bag may be full.
namespace velmora::rewards {

/// Puts the item into the bag and announces it. False, with nothing said or changed, when there is no room.
bool give(const Services& services, const std::string& itemId, Amount amount = 1);

/// Hands over every piece of a reward in one save, and announces each: a property such as "gem" grows, an
/// item goes into the bag. False, with the bag-full message and nothing changed, when the items do not all
/// fit.
bool giveAll(const Services& services, const AmountList& goods);

/// Says that the bag is full.
void tellBagFull(const Services& services);

/// Says that the bag is full and offers to leave the item behind.
void offerToAbandon(const Services& services, const Lifetime& owner, std::function<void()> onAbandon);

}  // namespace velmora::rewards
