/*
 * Swaps a set number of the listed items for the first of the quest's results. Opening the screen
 * draws the list as a grid that marks what the bag holds. Pressing OK counts the held entries
 * again, and then gives the reward, takes the items and sets the goblin's step in one batch before
 * returning to the map.
 */
#include "screens/economy/scn_goblin_exchange.h"

#include "widgets/rewards.h"

namespace velmora {

namespace {

constexpr int REQUEST_COLUMNS = 4;
constexpr double REQUEST_SPACING = 60;

}  // namespace

void GoblinExchangeScene::create() {
    setUp("scn_goblin_exchange.tui");
    // Only the first of the results counts.
    reward = quest._response.empty() ? "" : quest._response.front();

    rewardIcon = newItemIcon(widgets, group("layerResult"), {.itemId = reward});
    if (rewardIcon) rewardIcon->centreOn();
    // A record without a known reward offers no swap.
    if (!rewardIcon) button("btnOK").setEnabledAni(false);
    showRequests();
    on("btnOK", [this] {
        if (checkQuest()) getResult();
    });
}

void GoblinExchangeScene::showRequests() {
    TuiObject& layer = group("layerItems");
    for (std::size_t index = 0; index < quest._request.size(); ++index) {
        const std::string& itemId = quest._request[index];
        const std::size_t column = index % REQUEST_COLUMNS;
        const std::size_t row = index / REQUEST_COLUMNS;
        // Fills rows from the left: index 5 gives column 1 and row 1, so its centre is at (60,
        // 60).
        const Point centre = Point{static_cast<double>(column), static_cast<double>(row)} * REQUEST_SPACING;
        ItemIcon* icon = newItemIcon(widgets, layer, {.itemId = itemId});
        // The place comes from the index, so an entry without an icon leaves a gap and the others
        // keep their places.
        if (!icon) continue;
        icon->centreOn(centre);
        requestIcons.emplace_back(*icon);
        if (mgr_game.bag.getItemAmount(itemId) <= 0) {
            icon->icon->grayscale = true;
        } else if (Image* mark = mgr_res.newImage(layer, "images/icon_right.png")) {
            mark->id = "icon_right";
            mark->moveTo(centre);
        }
    }
}

bool GoblinExchangeScene::checkQuest() {
    // Counts entries of the list, not units: ten units of an item listed once count as one.
    const auto held = std::ranges::count_if(
        quest._request, [this](const std::string& itemId) { return mgr_game.bag.getItemAmount(itemId) > 0; });
    if (held >= ITEMS_TAKEN) return true;
    notify(mgr_lang.getString("msgbox.goblin_items_incomplete"));
    return false;
}

void GoblinExchangeScene::getResult() {
    {
        const auto batch = mgr_game.batch();
        // The reward goes in first, so a full bag costs nothing even where the swap would free a slot.
        if (!rewards::give(*this, reward)) {
            effects.showtip("tip.bag_full");
            return;
        }
        int taken = 0;
        // Takes one unit each of the first held entries in list order. Only a removal that
        // succeeds counts, and the loop stops at six even if more are held.
        for (const std::string& itemId : quest._request) {
            if (taken == ITEMS_TAKEN) break;
            if (mgr_game.bag.getItemAmount(itemId) <= 0) continue;
            if (mgr_game.bag.removeItemByBagId(mgr_game.bag.getBagIdByItemId(itemId), 1)) ++taken;
        }
        mgr_game.set("npc_goblin", STEP_AFTER_A_SWAP);
    }
    returnToMap();
}

}  // namespace velmora
