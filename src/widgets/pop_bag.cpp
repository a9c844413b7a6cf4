/*
 * Runs the bag panel: it slides in, offers the slots in a grid, and slides out before it removes
 * itself. The filter and the block list decide which items the grid denies, and a tap goes either
 * to the caller's callback or to the item's details. An extra slot is sold in two steps, a
 * question with the price and then the purchase.
 */
#include "widgets/pop_bag.h"

#include "core/cst.h"
#include "core/tinyutils_lists.h"

namespace velmora {

namespace {

constexpr Millis SLIDE_TIME = 100ms;

// A key that the fields lack passes. With a filter of style "mushroom", an item of another style
// is denied, while one without a style agrees.
bool agrees(const PipeTable& fields, const PipeTable& filter) {
    return std::ranges::all_of(filter, [&](const PipeTable::Entry& wanted) {
        return !fields.contains(wanted.key) || fields[wanted.key] == wanted.value;
    });
}

}  // namespace

// The grid is made before the layout is loaded, and is shown only once the layout is in.
BagPanel::BagPanel(Display& display, Widgets& widgets, BagOptions given)
    : Panel(display, widgets), options(std::move(given)), grid(*this, gridOptions()) {
    load("ui_bag.tui");
    element("touchBG").swallowTouches();
    on("btnClose", [this] { uninit(); });
    onAny("btnAddSpace", [this] { offerSlot(); });
    slideIn();
    grid.show();
    mgr_audio.playSound("pop");
}

BagGridOptions BagPanel::gridOptions() {
    return {.isDenied = [this](std::string_view id) { return !checkFilter(id) || checkBlock(id); },
            .onClick = [this](const ItemRecord& slot) { pick(slot); }};
}

void BagPanel::slideIn() {
    TuiObject& main = element("layerBagMain");
    transitionSP::to(main,
                     {{.time = 0ms, .x = -display.contentWidth()}, {.time = SLIDE_TIME, .x = main.orgX}});
}

bool BagPanel::uninit() {
    // Only the main layer slides and fades, but the whole panel is removed at the end.
    return closeWith(element("layerBagMain"),
                     {{.time = SLIDE_TIME, .x = -display.contentWidth(), .alpha = 0}}, options.onClose);
}

bool BagPanel::checkFilter(std::string_view itemId) const {
    const ItemDefinition* item = mgr_game.tables.itemsData.find(itemId);
    // An id without a definition fails, so it is denied.
    return item && agrees(item->fields, options.filter) && agrees(item->properties, options.filter);
}

bool BagPanel::checkBlock(std::string_view itemId) const {
    return tinyutils::isInTable(options.block, itemId);
}

void BagPanel::pick(const ItemRecord& slot) {
    // The grid calls this directly and not through an action of the panel, so the check for
    // closing is made here.
    if (isClosing()) return;
    if (!options.onSelected) {
        // The details may outlast the bag, so their callback is guarded by the panel's lifetime.
        showItemDetail(scenes, {.bag_sid = slot.sid, .parentBagUI = *this, .onClose = lifetime.guard([this] {
                                    updateBagList();
                                })});
    } else if (options.onSelected({slot, this}) && options.closeAfterSelected && !isRemoved()) {
        uninit();
    }
}

void BagPanel::offerSlot() {
    const int capacity = mgr_game.bag.capacity();
    if (capacity >= cst::MAX_BAG_CAPACITY) return effects.showtip("tip.cannot_extend_bag");

    const GameProperty* declared = mgr_game.tables.basePropertiesData.find("bag_capacity");
    const int firstCapacity = declared ? declared->defaultValue.toInt() : cst::MIN_BAG_CAPACITY;
    // Each slot bought raises the price by one gem: a capacity of 23 that began at 20 costs 3 + 1
    // = 4.
    const Amount price = std::max(capacity - firstCapacity, 0) + 1;
    confirm(lifetime, mgr_lang.getString("msgbox.extend_bag", price), [this, price] { buySlot(price); });
}

void BagPanel::buySlot(Amount price) {
    const auto batch = mgr_game.batch();
    // The gems are taken before the slot is added, so a player with too few gets a tip and no
    // slot. The price is the one that was confirmed.
    if (!mgr_game.bag.take("gem", price)) return effects.showtip("tip.no_enough_gem");
    grid.addSlot();
    refreshHub();
}

BagPanel& showBag(Widgets& widgets, Group& parent, BagOptions options) {
    auto& panel = parent.add<BagPanel>(widgets, std::move(options));
    // Only the layout's own offsets are undone: a screen that slides takes the panel along.
    for (const Group* above = &parent; above; above = above->parent()) {
        // In a layout placed at (100, 40) the panel moves to (-100, -40), which cancels the
        // offset. Nested layouts add up.
        if (dynamic_cast<const TuiObject*>(above)) panel.moveTo(panel.position() - above->position());
    }
    return panel;
}

void showItemDetail(Scenes& scenes, ItemDetailParams params) {
    scenes.showOverlay("pop_item_detail", slideUp(200ms), std::move(params));
}

}  // namespace velmora
