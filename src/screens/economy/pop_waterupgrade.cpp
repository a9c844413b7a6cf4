/*
 * Shows the watering can's level with the price of the next one, and sells it for coins. Showing
 * and buying both go through the clamped level, and a purchase redraws the popup, which stays open
 * for another.
 */
#include "screens/economy/pop_waterupgrade.h"

#include "core/sptools_text.h"
#include "screens/economy/price.h"

namespace velmora {

void WaterUpgradeOverlay::create() {
    popUp("pop_waterupgrade.tui");
    closeOn("btnClose");
    on("btnUpgrade", [this] { buyLevel(); });
    update();
}

int WaterUpgradeOverlay::level() const {
    // Levels run from 1 to the table's size, so a stored 0 counts as 1.
    return std::clamp(mgr_game.get("water_level").toInt(), 1, mgr_game.tables.waterData.size());
}

void WaterUpgradeOverlay::update() {
    const int current = level();
    // At the top the offer is hidden along with its button, which keeps a purchase from going past
    // the table.
    const bool atTop = current == mgr_game.tables.waterData.size();
    element("lblMaxText").isVisible = atTop;
    for (const char* offer : {"lblText", "btnUpgrade", "layerCost"}) {
        element(offer).isVisible = !atTop;
    }

    const WaterLevel& water = mgr_game.tables.waterLevel(current);
    label("lblCoin").setText("$" + sptools::formatNumber(toBoundedNumber(mgr_game.getInt("coin"))));
    label("lblLevel").setTextParams(current);
    label("lblText").setTextParams(current, water.sec, current + 1);
    label("lblCost").setText(sptools::formatNumber(toBoundedNumber(water.coins)));
}

void WaterUpgradeOverlay::buyLevel() {
    const int current = level();
    // The price stands on the current level's row: level 2's row holds the cost of reaching level
    // 3.
    const Amount price = mgr_game.tables.waterLevel(current).coins;
    if (!checkPrice(*this, {.coin = price})) return;

    const auto batch = mgr_game.batch();
    mgr_game.add("coin", -price);
    mgr_game.set("water_level", current + 1);
    update();
    refreshHub();
}

}  // namespace velmora
