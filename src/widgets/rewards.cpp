#include "widgets/rewards.h"

namespace velmora::rewards {

bool give(const Services& services, const std::string& itemId, Amount amount) {
    if (!services.mgr_game.bag.addItemToBag(Bag::ANY_SLOT, itemId, amount)) return false;
    services.effects.showtip("tip.get_item", services.mgr_game.getItemCaption(itemId), amount);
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
