/*
 * Draws one page of the bag and turns page buttons, taps and drags into changes. show has to come
 * first, since it finds the layer that updateBagList draws into. Changes are made in the bag
 * itself, after which updateBagList clears the layer and builds the page again from the bag's
 * current list. A drag runs through the two handlers that makeDraggable sets, which share one
 * floating copy in hangObj; for the bag's own items, drop then chooses between a switch in the
 * grid and the screen's handler.
 */
#include "widgets/bag_grid.h"

namespace velmora {

namespace {

constexpr double DRAGGED_ALPHA = 0.5;

}  // namespace

void BagGrid::show(int firstPage) {
    layerItems = screen.group("layerItems");
    screen.on("btnLeft", [this] { turnPage(-1); });
    screen.on("btnRight", [this] { turnPage(1); });
    screen.on("btnOrganize", [this] {
        screen.mgr_game.bag.OrganizeBag();
        arranged();
    });
    page = firstPage;
    updateBagList();
}

int BagGrid::maxPage() const {
    // The division rounds down: 11 slots give one page, whose last cell offers the next slot,
    // while 12 fill that page and give a second one for the offer.
    return screen.mgr_game.bag.capacity() / CELLS + 1;
}

void BagGrid::turnPage(int step) {
    // May step past either end; updateBagList clamps it.
    page += step;
    arranged();
}

void BagGrid::arranged() {
    updateBagList();
    if (options.onArranged) options.onArranged();
}

void BagGrid::addSlot() {
    Bag& bag = screen.mgr_game.bag;
    // Lives until the method returns, so it spans both writes and the redraw.
    const auto batch = screen.mgr_game.batch();
    screen.mgr_game.set("bag_capacity", bag.capacity() + 1);
    // The list is read after the capacity has been raised, so that it is saved as it stands at the
    // new size.
    bag.saveBag(bag.getItemsFromBag());
    updateBagList();
}

void BagGrid::updateBagList() {
    clearBagIcons();
    page = std::clamp(page, 1, maxPage());
    screen.label("lblPage").setTextParams(page, maxPage());

    const ItemList slots = screen.mgr_game.bag.getItemsFromBag();
    for (int cell = 0; cell < CELLS; ++cell) {
        // Counts from 0 through the whole bag. On page 2, cell 5 is index 17, in row 1 and column
        // 1, with its corner at (70, 70).
        const int index = (page - 1) * CELLS + cell;
        const int row = cell / COLUMNS;
        const Point corner{cell % COLUMNS * CELL_SIZE, row * CELL_SIZE};
        // Past the end of the bag, the first cell offers a slot and the rest are locked. An empty
        // slot within the bag draws nothing.
        if (index > std::ssize(slots)) {
            addLockedCell(corner);
        } else if (index == std::ssize(slots)) {
            screen.mgr_tui.load(*layerItems, options.addSpaceLayout, screen.handler()).placeAt(corner);
        } else if (!slots[index].isEmpty()) {
            addItem(slots[index], corner);
        }
    }
}

void BagGrid::addItem(const ItemRecord& slot, Point corner) {
    ItemIconOptions icon = ItemIconOptions::of(slot);
    icon.scale = options.iconScale;
    icon.denial = options.isDenied && options.isDenied(slot.itemId);
    // The slot is captured by value, because the list it comes from ends with updateBagList while
    // the icon lives on.
    if (!icon.denial && options.onClick) icon.onClick = [this, slot](ItemIcon&) { options.onClick(slot); };
    makeDraggable(icon, [this, slot](Point point) { drop(slot, point); });
    if (ItemIcon* made = newItemIcon(screen.widgets, *layerItems, std::move(icon))) made->placeAt(corner);
}

void BagGrid::addLockedCell(Point corner) {
    screen.mgr_tui.load(*layerItems, "ui_baglocked.tui").placeAt(corner);
}

ItemIcon* BagGrid::findIcon(std::string_view itemId) const {
    ItemIcon* last = nullptr;
    for (DisplayObject* cell : layerItems->children()) {
        // The layer also holds the layouts of the offered and locked cells, which the cast passes
        // over.
        auto* icon = dynamic_cast<ItemIcon*>(cell);
        if (icon && icon->itemData.id == itemId) last = icon;
    }
    return last;
}

void BagGrid::makeDraggable(ItemIconOptions& icon, std::function<void(Point)> onDropped) {
    icon.onHangUp = [this](ItemIcon& dragged, Point point) {
        dragged.alpha = DRAGGED_ALPHA;
        // Can be called again during the same drag, since getHangObj returns the copy that is
        // already there.
        getHangObj(dragged).centreOn(point);
    };
    icon.onDropped = [this, onDropped = std::move(onDropped)](ItemIcon& dragged, Point point) {
        clearHangObj();
        dragged.alpha = 1;
        // Comes last, because drop may redraw the page and so remove the dragged icon, which must
        // not be touched after that.
        onDropped(point);
    };
}

ItemIcon& BagGrid::getHangObj(ItemIcon& icon) {
    if (hangObj) return *hangObj;
    const ItemIconOptions& shown = icon.options;
    // On the stage, and as large as it looks in the grid, which may be scaled.
    auto& copy =
        icon.display.stage().add<ItemIcon>(screen.widgets, icon.itemData,
                                           ItemIconOptions{.itemId = shown.itemId,
                                                           .amount = shown.amount,
                                                           .sid = shown.sid,
                                                           .durability = shown.durability,
                                                           .quality = shown.quality,
                                                           .ext = shown.ext,
                                                           .scale = shown.scale * icon.contentTransform().a});
    // An icon that goes in the middle of a drag is never dropped.
    copy.lifetime.eachFrame([&copy, source = Handle(icon)] {
        if (!source) copy.removeSelf();
    });
    hangObj = copy;
    return copy;
}

std::optional<int> BagGrid::getObjPositionFromXY(Point point) const {
    const Rect area = screen.element("layerBag").contentBounds();
    const double dx = std::floor(point.x - area.x);
    const double dy = std::floor(point.y - area.y);
    // Leaves out the borders, which also keeps the column below COLUMNS and the row below ROWS.
    if (dx <= 0 || dx >= area.width || dy <= 0 || dy >= area.height) return std::nullopt;
    const int column = static_cast<int>(dx * COLUMNS / area.width);
    const int row = static_cast<int>(dy * ROWS / area.height);
    // Counts from 1, unlike the index in updateBagList. On page 2 with an area of 280 by 210, the
    // offset (150, 80) is column 2 and row 1, so 12 + 4 + 2 + 1 = 19.
    return (page - 1) * CELLS + row * COLUMNS + column + 1;
}

void BagGrid::drop(const ItemRecord& slot, Point point) {
    if (const auto target = getObjPositionFromXY(point)) {
        Bag& bag = screen.mgr_game.bag;
        const auto batch = screen.mgr_game.batch();
        bag.switchItemByBagId(*target, slot.sid);
        bag.saveBag(bag.getItemsFromBag());
        updateBagList();
    } else if (options.onDroppedOutside) {
        options.onDroppedOutside(slot, point);
    }
    // Called after a drop outside the grid too, where this method does not redraw the page itself.
    if (options.onArranged) options.onArranged();
}

}  // namespace velmora
