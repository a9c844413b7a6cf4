/*
 * Keeps the hub's counters in step with the stored goods and sends icons flying between them and
 * the cells. gain and pay change the stored amounts before anything flies, while showConsumed only
 * draws. All three ask targetOf where the goods are kept on the screen, and fly passes updateHud
 * along as the callback of the animation.
 */
#include "screens/hub/hub_counters.h"

namespace velmora {

namespace {

constexpr Amount MOST_GAIN_ICONS = 10;
constexpr Amount MOST_MATERIAL_ICONS = 5;
constexpr Amount PRICE_ICONS = 10;

/// A kind of goods with a counter of its own. Everything else goes into the bag.
struct Currency {
    std::string_view style;
    std::string_view layer;
    std::string_view icon;
};

constexpr Currency CURRENCIES[]{{"mushroom", "layerMushroom", "collect_mushroom"},
                                {"rare_mushroom", "layerRareMushroom", "icon_rare_mushroom"},
                                {"coin", "layerCoin", "coin"},
                                {"gem", "layerGem", "gem"}};

// Null means goods without a counter: gain then keeps no running total for them, and targetOf uses
// the bag button.
const Currency* currencyOf(std::string_view style) {
    const auto* found = std::ranges::find(CURRENCIES, style, &Currency::style);
    return found == std::end(CURRENCIES) ? nullptr : found;
}

}  // namespace

HubCounters::HubCounters(Controls& screen, std::string land)
    : screen(screen), mgr_game(screen.mgr_game), land(std::move(land)), pills(*screen.layout) {}

void HubCounters::updateHud() {
    if (const Amount gems = mgr_game.getInt("gem"); gems < 0) mgr_game.set("gem", -gems);
    pills.show(CounterValues::read(mgr_game));
    updateBuildCount();
}

void HubCounters::updateBuildCount() {
    const std::size_t tasks = mgr_game.buildings.getBuildingTask(land).size();
    screen.label("lblBuildCount").setText(tasks);
    screen.element("sprBuildBadge").grayscale = tasks == 0;
}

void HubCounters::gain(const GoodsMoved& product, Amount total) {
    const auto batch = mgr_game.batch();
    screen.mgr_audio.playSound("jump");
    // The total replaces the stored amount, while product.amount is only the part just gained. If
    // 40 coins become 65, the total is 65 and the amount 25: 65 is stored, "coin_total" grows by
    // 25 and 10 icons fly.
    mgr_game.set(product.style, total);
    if (currencyOf(product.style)) mgr_game.sum(product.style + "_total", product.amount);

    const Target target = targetOf(product.style);
    fly(target.icon, product.cellOnScreen, target.position, std::min(product.amount, MOST_GAIN_ICONS));
}

void HubCounters::showConsumed(const GoodsMoved& material) {
    const Target source = targetOf(material.style);
    fly(source.icon, source.position, material.cellOnScreen, std::min(material.amount, MOST_MATERIAL_ICONS));
}

void HubCounters::pay(const BuildCost& cost, Point cellOnScreen) {
    if (cost.coin) mgr_game.add("coin", -*cost.coin);
    if (cost.gem) mgr_game.add("gem", -*cost.gem);
    // The counters show the price at once, unlike in gain, where they wait for the icons.
    updateHud();

    // A price in both coins and gems takes both, but flies as gems. The number of icons is fixed
    // and says nothing about the price.
    const Target source = targetOf(cost.gem ? "gem" : "coin");
    fly(source.icon, source.position, cellOnScreen, PRICE_ICONS);
}

HubCounters::Target HubCounters::targetOf(const std::string& style) {
    if (const Currency* currency = currencyOf(style)) {
        return {screen.element(currency->layer).localToContent(), std::string(currency->icon)};
    }
    const ItemDefinition* item = mgr_game.tables.itemsData.find(style);
    // A style that the item table does not know still flies, with the icon for unknown items.
    return {screen.element("btnBag").localToContent(), item ? item->icon : std::string(ItemSprite::UNKNOWN)};
}

void HubCounters::fly(const std::string& icon, Point from, Point to, Amount count) {
    screen.effects.newCollectAni(icon, from, to, count, screen.layout->lifetime, [this] { updateHud(); });
}

}  // namespace velmora
