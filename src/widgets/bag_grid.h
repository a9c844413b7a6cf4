#pragma once

#include "widgets/controls.h"
#include "widgets/obj_itemicon.h"

namespace velmora {

/// What a screen makes of the bag's grid. Points are in content coordinates.
struct BagGridOptions {
    std::string addSpaceLayout = "ui_bagaddspace.tui";
    double iconScale = 1;
    /// A denied item can be dragged but not tapped.
    std::function<bool(std::string_view itemId)> isDenied;
    std::function<void(const ItemRecord& slot)> onClick;
    /// Hears where an item was dropped when that was not on the grid.
    std::function<void(const ItemRecord& slot, Point point)> onDroppedOutside;
    /// After the player has turned the page, sorted, or dropped an item of the bag.
    std::function<void()> onArranged;
};

/// The bag's slots, a page at a time, in a screen whose layout embeds "ui_baggrid.tui". It turns the pages,
/// sorts, and lets items be dragged from cell to cell. It keeps no copy of the bag.
class BagGrid {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 3;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr double CELL_SIZE = 70;

    BagGrid(Controls& screen, BagGridOptions options) : screen(screen), options(std::move(options)) {}
    BagGrid(const BagGrid&) = delete;
    BagGrid& operator=(const BagGrid&) = delete;

    /// Once the screen has loaded its layout: takes over the grid's buttons and draws a page.
    void show(int page = 1);
    void updateBagList();
    /// Makes the bag one slot larger.
    void addSlot();

    int pageId() const { return page; }
    /// The cell that offers one more slot always has a page to lie on.
    int maxPage() const;
    /// The slot of the cell under a point, which may lie beyond the bag; none outside the grid.
    std::optional<int> getObjPositionFromXY(Point point) const;
    /// The last icon of this item on the page, or null.
    ItemIcon* findIcon(std::string_view itemId) const;

    /// Lets an icon be dragged about as a floating copy, also one that lies outside the grid.
    void makeDraggable(ItemIconOptions& icon, std::function<void(Point)> onDropped);

private:
    void turnPage(int step);
    void arranged();
    void addItem(const ItemRecord& slot, Point corner);
    void addLockedCell(Point corner);
    void drop(const ItemRecord& slot, Point point);
    ItemIcon& getHangObj(ItemIcon& icon);
    void clearHangObj() { hangObj.remove(); }
    void clearBagIcons() { layerItems->removeChildren(); }

    Controls& screen;
    const BagGridOptions options;
    int page = 1;
    Handle<TuiObject> layerItems;
    Handle<ItemIcon> hangObj;
};

}  // namespace velmora
