/*
 * Credits the battle's results, draws at most one item as loot and lets the counters climb frame
 * by frame. `loot` steers the rest: setLoot() switches the buttons, claim() moves an offer on to
 * Claimed or Abandoned, and enterFrame() animates the item to match. The totals are added in
 * create(), so leaving early gives up only the item.
 */
#include "screens/battle/scn_victory.h"

#include "widgets/obj_itemicon.h"
#include "widgets/pop_bag.h"
#include "widgets/rewards.h"

namespace velmora {

namespace {

/// The glow behind the reward reaches neither the counters above it nor the claim button below.
constexpr double RAY_SCALE = 1.35;
constexpr double HOP_HEIGHT = 60;
// For each frame.
constexpr double BACKGROUND_TURN = 0.5;
// From full alpha, an abandoned item fades out in about 100 frames and a claimed one in about 34.
constexpr double ABANDON_STEP = 0.01;
constexpr double CLAIM_STEP = 0.03;
constexpr double CLAIM_PULL = 0.9;

}  // namespace

void VictoryScene::create() {
    summary = paramsOr<VictoryParams>();
    load("scn_victory.tui");
    stretchOverScreen(element("sprBG"));
    on("btnBack", [this] { goBack(); });
    on("btnOK", [this] { leave(); });
    on("btnBag", [this] { showBag(widgets, group("layerBag"), BagOptions::toMakeRoom()); });
    on("btnClaim", [this] { claim(); });
    on("btnClaim2", [this] { claim(); });

    addToTotals();
    // Starts with the plain OK button; offer() turns this round if an item was drawn.
    setLoot(Loot::None);
    if (auto item = drawReward()) offer(std::move(*item));
    showCounters();
    everyFrame("victory_enterframe", [this] { enterFrame(); });
}

void VictoryScene::show(Phase phase) {
    // The sounds and animations wait until the screen has fully arrived.
    if (phase != Phase::Did) return;
    mgr_audio.stopMusic();
    mgr_audio.playSound("win");
    Group& title = group("layerAni");
    sprites.playOnce(title, {.animation = "victory_begin"},
                     [this, &title] { sprites.playLooping(title, {.animation = "victory_loop"}); });

    Group& item = group("layerItem");
    // offer() left the layer at 0. As claim() refuses anything below 1, the item cannot be taken
    // before this point.
    item.alpha = 1;
    item.hop({.from = item.position(), .to = item.position(), .height = HOP_HEIGHT, .time = 300ms});
}

void VictoryScene::addToTotals() {
    const auto batch = mgr_game.batch();
    mgr_game.add("coins", summary.summary_coins);
    mgr_game.add("monster_killed", summary.summary_killed);
    mgr_game.add("souls", summary.summary_souls);
}

std::optional<ItemRecord> VictoryScene::drawReward() {
    const DistributionRow* row = mgr_game.adventureTables.mapDistributionData->find(summary.distribution);
    if (!row) return std::nullopt;
    // A roll at or below the hero's rate is rare: with a rate of 20, 20 wins and 21 does not.
    // Without rare items there is no roll and the ordinary list is used.
    const bool rare =
        !row->rare_items.empty() && random.between(1, 100) <= mgr_game.hero.getProperties()["rare_rate"];
    const ItemList& items = rare ? row->rare_items : row->items;
    if (items.empty()) return std::nullopt;

    ItemRecord item = random.pick(items);
    const ItemDefinition* kind = mgr_game.tables.itemsData.find(item.itemId);
    // An unknown item or an amount of zero or less means no loot at all.
    if (!kind || item.amount <= 0) return std::nullopt;
    // The item starts with the durability of its definition, whatever the row's record held.
    item.durability = kind->durability;
    return item;
}

void VictoryScene::offer(ItemRecord item) {
    // Kept in the scene because claim() needs it long after this call; the icon below is built
    // from this copy, as `item` has been moved from.
    reward = std::move(item);
    Group& layer = group("layerItem");
    sprites.playLooping(layer, {.animation = "ray"}).setScale(RAY_SCALE);
    ItemIconOptions icon = ItemIconOptions::of(reward);
    // The icon lies over the claim button, so a touch on it claims too.
    icon.onClick = [this](ItemIcon& /*icon*/) { claim(); };
    newItemIcon(widgets, layer, std::move(icon))->centreOn();
    layer.alpha = 0;
    label("lblItem").setText(mgr_game.getItemCaption(reward.itemId));
    setLoot(Loot::Offered);
}

void VictoryScene::setLoot(Loot state) {
    loot = state;
    for (const char* offering : {"btnClaim", "btnClaim2", "lblItem"}) {
        element(offering).isVisible = loot == Loot::Offered;
    }
    // The opposite of the loop above, so the player sees either the claim buttons or OK, never
    // both.
    element("btnOK").isVisible = loot != Loot::Offered;
}

void VictoryScene::enterFrame() {
    DisplayObject& background = element("sprVictoryBG");
    // Wraps at a full turn: 359.5 goes to 0.
    background.rotation = std::fmod(background.rotation + BACKGROUND_TURN, 360);

    Group& item = group("layerItem");
    // Reaching zero alpha ends either animation, and the clamp keeps it from going below. An
    // abandoned item swells as it fades; a claimed one shrinks.
    if (loot == Loot::Abandoned && item.alpha > 0) {
        item.alpha = std::max(0.0, item.alpha - ABANDON_STEP);
        item.setScale(item.xScale + ABANDON_STEP);
    } else if (loot == Loot::Claimed && item.alpha > 0) {
        item.alpha = std::max(0.0, item.alpha - CLAIM_STEP);
        item.setScale(std::max(0.0, item.xScale - CLAIM_STEP));
        // Each frame keeps nine tenths of the distance to the layer's y origin: 100, 90, 81.
        item.y *= CLAIM_PULL;
    }
    ++counted;
    showCounters();
}

void VictoryScene::showCounters() {
    // The counters share one count and stop at their own totals: with 12 coins and 3 kills, frame
    // 5 shows 5 and 3.
    label("lblCoin").setTextParams(std::min(counted, summary.summary_coins));
    label("lblKilled").setTextParams(std::min(counted, summary.summary_killed));
    label("lblSoul").setTextParams(std::min(counted, summary.summary_souls));
}

void VictoryScene::claim() {
    // Both buttons and the icon lead here, and the state check lets only the first successful
    // claim through.
    if (loot != Loot::Offered || group("layerItem").alpha < 1) return;
    // If the bag does not take the item, the offer stands until the player agrees to abandon it,
    // so the claim can be repeated once there is room.
    if (!mgr_game.bag.addItemToBag(Bag::ANY_SLOT, reward.itemId, reward.amount, reward.durability,
                                   reward.quality, reward.ext)) {
        return rewards::offerToAbandon(*this, lifetime, [this] { setLoot(Loot::Abandoned); });
    }
    effects.showtip("tip.get_item", mgr_game.getItemCaption(reward.itemId, reward.quality), reward.amount);
    setLoot(Loot::Claimed);
}

void VictoryScene::goBack() {
    // Asks only while an item would be left behind.
    if (loot != Loot::Offered) return leave();
    confirm(lifetime, mgr_lang.getString("msgbox.item_left_abandon_this"), [this] { leave(); });
}

void VictoryScene::leave() {
    scenes.go("scn_map", slideRight(400ms));
}

}  // namespace velmora
