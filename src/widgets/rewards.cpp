/*
 * Hands rewards to the player and says so on screen. `giveAll` first checks the room for all items
 * and only then changes anything, while `give` tries a single item and stays silent on failure,
 * leaving the caller to choose `tellBagFull` or `offerToAbandon`.
 */
#include "widgets/rewards.h"

namespace velmora::rewards {

bool give(const Services& services, const std::string& itemId, Amount amount) {
    if (!services.mgr_game.bag.addItemToBag(Bag::ANY_SLOT, itemId, amount)) return false;
    services.effects.showtip("tip.get_item", services.mgr_game.getItemCaption(itemId), amount);
    return true;
}

bool giveAll(const Services& services, const AmountList& goods) {
    GameManager& mgr_game = services.mgr_game;
    const auto isProperty = [&mgr_game](const NamedAmount& piece) {
        return mgr_game.properties.isDeclared(piece.id);
    };
    ItemList items;
    for (const NamedAmount& piece : goods) {
        // Properties take no room in the bag, so only the items go into the check.
        if (!isProperty(piece)) items.push_back({.itemId = piece.id, .amount = piece.amount});
    }
    if (!mgr_game.bag.canAddItemsToBag(items)) {
        tellBagFull(services);
        return false;
    }

    // The batch needs a name: it has to live until the function returns to cover every change
    // below.
    const auto batch = mgr_game.batch();
    for (const NamedAmount& piece : goods) {
        if (!isProperty(piece)) {
            // The result can be ignored, since the room for the whole list was checked above.
            give(services, piece.id, piece.amount);
            continue;
        }
        mgr_game.add(piece.id, piece.amount);
        services.effects.showtip(
            "tip.get_item",
            services.mgr_lang.getString(StringKey::forCount("caption." + piece.id, piece.amount)),
            piece.amount);
    }
    return true;
}

void tellBagFull(const Services& services) {
    services.notify(services.mgr_lang.getString("msgbox.bag_full"));
}

void offerToAbandon(const Services& services, const Lifetime& owner, std::function<void()> onAbandon) {
    services.confirm(owner, services.mgr_lang.getString("msgbox.bag_full_abandon_this"),
                     std::move(onAbandon));
}

}  // namespace velmora::rewards
