/*
 * Tests a cost one currency at a time and stops at the first shortfall, so at most one tip
 * appears.
 */
#include "screens/economy/price.h"

namespace velmora {

bool checkPrice(const Services& services, const BuildCost& cost) {
    const auto has = [&](std::string_view currency, std::optional<Amount> price, std::string_view tip) {
        // A currency without a price passes.
        if (!price || services.mgr_game.getInt(currency) >= *price) return true;
        services.effects.showtip(tip);
        return false;
    };
    return has("coin", cost.coin, "tip.no_enough_coin") && has("gem", cost.gem, "tip.no_enough_gem");
}

}  // namespace velmora
