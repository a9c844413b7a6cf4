/*
 * Shows the bag's board items as buttons and plays the tapped one on the board. A tap runs from
 * onItemEvent() through apply() to useUp(), which takes the item from the bag, pulses its cell and
 * then has updateMatchItems() rebuild the row. `usedItems` keeps a spent kind out of the new row
 * and blocks taps on it during the pulse.
 */
#include "screens/boards/item_bar.h"

namespace velmora {

namespace {

constexpr Size CELL_FRAME{74, 70};
constexpr double PULSE_SCALE = 1.2;

/// How many tiles a key unlocks; none for any other item.
std::optional<int> locksOpenedBy(std::string_view itemId) {
    if (itemId == "bronze_key") return 1;
    if (itemId == "silver_key") return 3;
    if (itemId == "golden_key") return Grid::ALL;
    return std::nullopt;
}

}  // namespace

ItemBar::ItemBar(Display& display, Widgets& widgets, Board& ge, ItemBarRules rules)
    : Group(display), Services(widgets), ge(ge), rules(std::move(rules)) {
    updateMatchItems();
}

void ItemBar::setEnabled(bool enable) {
    // Remembered because a rebuild makes new buttons, which have to be given the same state.
    enabled = enable;
    for (const auto& cell : list->layerItems) {
        cell->button("btnUseItem").setEnabled(enable);
    }
}

void ItemBar::updateMatchItems() {
    // A new list, so that a finger that is down on an old cell cannot use the item that takes its place.
    list.remove();
    const double width = display.contentWidth();
    list = add<List>(mgr_tui, ListOptions<ItemRecord>{
                                  .rect = {0, 0, width, CELL_FRAME.height},
                                  .style = LIST_STYLE_HORIZONTAL,
                                  .onItemCreate = std::bind_front(&ItemBar::onItemCreate, this),
                                  .onItemEvent = [this](List&, int index,
                                                        const auto& event) { onItemEvent(index, event); },
                                  .hideScrollBar = true,
                                  .hideBackground = true,
                                  .arrowfile = LIST_ARROW});
    for (const ItemRecord& item : mgr_game.bag.getMatchItemsFromBag()) {
        if (isOffered(item)) list->add(item);
    }
    // Centres a short row: on a screen 640 wide, a row of 148 starts at 246. A row longer than the
    // screen starts at 0.
    list->x = std::max(0.0, (width - list->extent()) / 2);
    setEnabled(enabled);
}

bool ItemBar::isOffered(const ItemRecord& item) const {
    // A used kind stays out even if the bag holds more of it.
    if (usedItems.contains(item.itemId)) return false;
    return !rules.duelOnly || mgr_game.tables.itemsData.at(item.itemId).duel_useable;
}

TuiObject* ItemBar::onItemCreate(List& row, int index, const ItemRecord& item) {
    TuiObject& cell = row.loadRow("ui_matchitem.tui", index, CELL_FRAME);
    sprites.newItemSprite(cell.group("layerIcon"), mgr_game.tables.itemsData.at(item.itemId).icon);
    return &cell;
}

void ItemBar::onItemEvent(int index, const TuiEvent& event) {
    if (event.id != "btnUseItem") return;
    effects.addClickEffect(event.point);
    // Row indexes count from 1, the containers from 0.
    const ItemRecord item = list->items.at(index - 1);
    // A used item stays in the row until its pulse is over.
    if (usedItems.contains(item.itemId)) return;

    // The item is spent only if it did something; otherwise the bag is left alone and the kind can
    // be tried again.
    if (apply(item.itemId)) {
        useUp(item, *list->layerItems.at(index - 1));
    } else {
        effects.showtip("tip.cannot_use_item");
    }
}

bool ItemBar::apply(std::string_view itemId) {
    if (itemId == "magnifier") return showHint();
    if (itemId == "bomb_button") return ge->changeRandomBomb();
    // Without `addMove` the clock falls through to the keys, matches none of them and is refused
    // like any unknown item.
    if (itemId == "clock" && rules.addMove) {
        rules.addMove();
        return true;
    }
    const auto locks = locksOpenedBy(itemId);
    if (locks) ge->unlock(*locks);
    return locks.has_value();
}

bool ItemBar::showHint() {
    // With no hint to give, this returns false and the magnifier is kept.
    const std::vector<Hint> hints = preferGoals(ge->getHint(), ge->options);
    if (!hints.empty()) ge->glow(random.pick(hints).cell);
    return !hints.empty();
}

void ItemBar::useUp(const ItemRecord& item, TuiObject& cell) {
    const auto batch = mgr_game.batch();
    mgr_game.bag.removeItemByBagId(item.sid);
    mgr_game.sum("itemuse_total");
    // Marked before the pulse starts, so that a second tap within its 300 ms finds the kind
    // already used.
    usedItems.insert(item.itemId);
    // The rebuild waits for the end of the pulse, because it removes the list that this cell
    // belongs to.
    transitionSP::to(cell,
                     {{.time = 100ms, .xScale = PULSE_SCALE, .yScale = PULSE_SCALE},
                      {.time = 200ms, .xScale = 1, .yScale = 1}},
                     [this] { updateMatchItems(); });
}

}  // namespace velmora
