/*
 * Lists the store's products, starts purchases, and gives a reward for a watched advert, after
 * which that product has to wait. The product key ties it together: it leads from a touched row to
 * buying or watching, and finds the row's controls for the countdown. An advert takes two steps,
 * as `watch` leaves the key in `currentItem` and onPluginEvent picks it up when the reward is
 * reported. The time of the reward is stored in the game's properties, so the wait is worked out
 * from the clock and outlasts the overlay.
 */
#include "screens/shell/pop_gemshop.h"

#include <utility>

#include "core/cst.h"
#include "core/tinyutils_text.h"
#include "online/online.h"
#include "ui/ui_customlist.h"

namespace velmora {

namespace {

constexpr double LIST_INSET = 10;
constexpr double ROW_HEIGHT = 100;
constexpr std::string_view GEM = "gem";
constexpr double PACK_NAME_DROP = 10;

using ProductList = CustomList<std::string>;

}  // namespace

void GemShopOverlay::create() {
    popUp("pop_gemshop.tui");
    closeOn("btnClose", fade(300ms));
    listProducts();
    // The task first calls this after half a second; until then a row that is still waiting would
    // look ready.
    updateCoolDown();
    shopTask = te.addTask(lifetime, {.name = "shop_enterframe",
                                     .spendTime = 500ms,
                                     .loop = TaskSpec::FOREVER,
                                     .onEnded = [this] { updateCoolDown(); }});
    plugin().addListener(lifetime, [this](const PluginEvent& event) { onPluginEvent(event); });
}

StoreManager& GemShopOverlay::store() const {
    return context.online.mgr_store;
}

PluginBridge& GemShopOverlay::plugin() const {
    return context.online.mgr_plugin;
}

// Gives null for a key that the store does not have, so callers check before use.
const StoreProduct* GemShopOverlay::product(const std::string& key) const {
    const auto found = store().usditems.find(key);
    return found == store().usditems.end() ? nullptr : &found->second;
}

// The type is either "gem" or itself the id of the item to give. No value here means that a gem is
// due.
std::optional<std::string> GemShopOverlay::rewardItem(const StoreProduct& product) const {
    if (product.type == GEM) return std::nullopt;
    return product.type;
}

void GemShopOverlay::listProducts() {
    const TuiObject& inner = element("pnlInner");
    const Rect frame{0, 0, inner.tui_content_width - LIST_INSET, inner.tui_content_height - LIST_INSET};
    std::vector<std::pair<double, std::string>> ordered;
    for (const auto& [key, row] : store().usditems) {
        ordered.emplace_back(row.order, key);
    }
    // Sorts by the order number alone; products with equal numbers keep the sequence in which the
    // table gave them.
    std::ranges::stable_sort(ordered, {}, &std::pair<double, std::string>::first);

    // `frame` is copied, since the list keeps this function and may make rows after listProducts
    // has returned.
    const auto makeRow = [this, frame](ProductList& list, int index, const std::string& key) {
        TuiObject& row = list.loadRow("ui_gemshop_item.tui", index, Size{frame.width, ROW_HEIGHT});
        fillRow(row, key);
        return &row;
    };
    const auto onRowTouched = [this](ProductList& list, int index, const TuiEvent& event) {
        // The list counts rows from 1, its items from 0.
        onRowEvent(list.items.at(index - 1), event);
    };
    auto& list = group("layerList")
                     .add<ProductList>(mgr_tui, ListOptions<std::string>{.rect = frame,
                                                                         .onItemCreate = makeRow,
                                                                         .onItemEvent = onRowTouched,
                                                                         .hideScrollBar = true,
                                                                         .hideBackground = true,
                                                                         .arrowfile = LIST_ARROW});
    for (const auto& [order, key] : ordered) {
        list.add(key);
    }
}

void GemShopOverlay::fillRow(TuiObject& row, const std::string& key) {
    if (const StoreProduct* item = product(key)) {
        sprites.newItemSprite(row.group("layerIcon"), item->icon);
        row.element("layerBuy").isVisible = !item->isFree();
        row.element("layerWatchAD").isVisible = item->isFree();
        row.label("lblPrice").setText(item->price);
        TuiText& name = row.label("lblName");
        name.setText(mgr_lang.getString("usditems." + key + ".name"));
        // A pack has no second line under its name, which then takes the middle of the row.
        if (!item->isFree()) name.placeAt({name.x, name.y + PACK_NAME_DROP});
    }
    // Until an advert has been watched on it, a row does not count down.
    row.element("layerCD").isVisible = false;
    // Stored even when the product was not found. A row made again for the same key replaces the
    // controls kept here.
    rows[key] = {row.element("layerCD"), row.button("btnWatch"), row.label("lblDuration")};
}

void GemShopOverlay::onRowEvent(const std::string& key, const TuiEvent& event) {
    // Acts on the end of a touch, so one tap does not buy or watch more than once.
    if (!event.ended()) return;
    effects.addClickEffect(event.point);
    if (event.id == "btnBuy") buy(key);
    if (event.id == "btnWatch") watch(key);
}

void GemShopOverlay::buy(const std::string& key) {
    const StoreProduct* item = product(key);
    if (!item) return;
    // The count is copied so that the callback does not lean on `item` when the purchase ends
    // later.
    const auto succeeded = [this, count = item->count] {
        effects.showtip(StringKey::forCount("tip.gem_purchase_successed", count), count);
        refreshHub();
    };
    const auto failed = [this] { effects.showtip("tip.purchase_failed"); };
    store().purchase(lifetime, key, succeeded, failed, [] {});
}

void GemShopOverlay::watch(const std::string& key) {
    const StoreProduct* item = product(key);
    if (!item) return;
    // An item that could not be kept must not cost the player an advert, nor start the wait for the next.
    const auto itemId = rewardItem(*item);
    if (itemId && !mgr_game.bag.canAddItemsToBag({{*itemId, 1}})) {
        mgr_msgbox.show(MsgBoxManager::QUESTION,
                        {.msg = mgr_lang.getString("msgbox.bag_full"), .onOk = [] {}});
        return;
    }
    ui.mgr_loading.show();
    // Set before the advert is asked for, so that the key is in place however soon the event
    // comes.
    currentItem = key;
    plugin().showADRewarded();
}

void GemShopOverlay::onPluginEvent(const PluginEvent& event) {
    // Whatever the plugin reports ends the waiting display; the reward below needs both a reward
    // event and a key.
    ui.mgr_loading.hide();
    if (!event.isReward() || currentItem.empty()) return;
    // Taking the key out also empties `currentItem`, so a second reward event for the same advert
    // gives nothing.
    const std::string key = std::exchange(currentItem, "");
    if (const StoreProduct* item = product(key)) reward(key, *item);
}

void GemShopOverlay::reward(const std::string& key, const StoreProduct& product) {
    const auto itemId = rewardItem(product);
    const std::string caption = itemId ? mgr_game.getItemCaption(*itemId) : "";
    {
        const auto batch = mgr_game.batch();
        // Asked again although `watch` has checked, because the bag can have changed during the
        // advert. A refusal returns before the time is stored, so no wait begins.
        if (itemId && !mgr_game.bag.addItemToBag(Bag::ANY_SLOT, *itemId, 1, 1, 1, 1)) {
            mgr_msgbox.show(MsgBoxManager::QUESTION,
                            {.msg = mgr_lang.getString("msgbox.bag_full"), .onOk = [] {}});
            return;
        }
        if (!itemId) mgr_game.add(std::string(GEM), 1);
        // `times` is a local table that starts from the stored one, which keeps the other
        // products' times; the change counts only once it is set back.
        PipeTable times = mgr_game.properties.getTable(AD_TIMES);
        times.set(key, now());
        mgr_game.properties.setTable(AD_TIMES, times);
    }
    // Locks the row at once instead of at the task's next pass.
    updateCoolDown();
    if (!itemId) {
        mgr_msgbox.show(MsgBoxManager::REWARD,
                        {.msg = mgr_lang.getString("msgbox.ad_gem_got"), .onOk = [] {}});
        refreshHub();
        return;
    }
    // Holds `effects` and a copy of the caption, not the overlay, because OK is pressed after this
    // method has returned.
    const auto tellTip = [&effects = effects, caption] { effects.showtip("tip.get_item", caption, 1); };
    mgr_msgbox.show(MsgBoxManager::REWARD,
                    {.msg = mgr_lang.getString("msgbox.ad_get_item", caption, 1), .onOk = tellTip});
}

void GemShopOverlay::updateCoolDown() {
    for (const auto& [key, time] : mgr_game.properties.getTable(AD_TIMES)) {
        const auto row = rows.find(key.text());
        // A product that the table no longer has keeps its time, and shows nothing.
        if (row == rows.end() || !row->second.btnWatch) continue;
        // Both times are in seconds. If the interval were 300, a reward 100 seconds ago would show
        // 200 left; at exactly 300 the row still waits, with zero shown.
        const double elapsed = static_cast<double>(now()) - time.toNumber();
        RowControls& controls = row->second;
        const bool cooling = elapsed <= cst::FREE_AD_TIME_INTERVAL;
        controls.layerCD->isVisible = cooling;
        controls.btnWatch->setEnabledAni(!cooling);
        if (cooling)
            controls.lblDuration->setText(
                tinyutils::getTimeStringBySec(cst::FREE_AD_TIME_INTERVAL - elapsed));
    }
}

}  // namespace velmora
