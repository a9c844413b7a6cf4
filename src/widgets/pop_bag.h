#pragma once

#include "widgets/bag_grid.h"
#include "widgets/panel.h"

namespace velmora {

class BagPanel;

/// The slot that the player has picked.
struct BagSelection : ItemRecord {
    BagPanel* selfObj = nullptr;
};

/// Which items the bag panel offers, and whom it tells. The callbacks go with the panel's parent.
struct BagOptions {
    /// The values that an item's fields and properties must have: `{{"style", "mushroom"}}`. What an item
    /// does not hold is not tested.
    PipeTable filter;
    IdList block;  ///< Items that are denied whatever the filter says.
    /// Without it, a tap on an item opens its details.
    std::function<bool(const BagSelection&)> onSelected;
    bool closeAfterSelected = false;  ///< Only when `onSelected` gives true.
    std::function<void()> onClose;    ///< Called once the panel has slid out.

    /// For a screen with a reward to hand out: offers what can be thrown away.
    static BagOptions toMakeRoom() { return {.filter = {{"removable", true}}}; }
};

/// The player's bag, over the screen that opened it: to look at, arrange and extend, or to pick an item from.
class BagPanel final : public Panel {
public:
    BagPanel(Display& display, Widgets& widgets, BagOptions options);

    void updateBagList() { grid.updateBagList(); }
    /// Starts closing. False when that has begun already.
    bool uninit();

    bool checkFilter(std::string_view itemId) const;
    bool checkBlock(std::string_view itemId) const;

private:
    BagGridOptions gridOptions();
    void slideIn();
    void pick(const ItemRecord& slot);
    void offerSlot();
    void buySlot(Amount price);

    const BagOptions options;
    BagGrid grid;
};

/// Opens the bag in `parent`. It covers the screen wherever that layer lies, and closes itself.
BagPanel& showBag(Widgets& widgets, Group& parent, BagOptions options = {});

/// For the overlay "pop_item_detail".
struct ItemDetailParams {
    std::optional<int> bag_sid;
    ItemRecord item;  ///< Shown when there is no slot: an item that is worn.
    Handle<BagPanel> parentBagUI;
    std::function<void()> onClose;
};

void showItemDetail(Scenes& scenes, ItemDetailParams params);

}  // namespace velmora
