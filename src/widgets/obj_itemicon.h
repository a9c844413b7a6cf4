#pragma once

#include "game/definitions.h"
#include "game/item_record.h"
#include "ui/tui_event.h"
#include "ui/tui_object.h"
#include "widgets/item_sprite.h"

namespace velmora {

class ItemIcon;
class Widgets;

/// What an item icon shows and whom it tells. Points are in content coordinates.
struct ItemIconOptions {
    std::string itemId;
    Amount amount = 1;  ///< Shown when it is above 1.
    std::optional<int> sid;
    double durability = 1;
    int quality = 1;  ///< Held within 1 to 5.
    double ext = 1;
    double scale = 1;     ///< Of the item's picture.
    bool denial = false;  ///< Shows the deny mark, and nothing more.
    /// Called when a drag starts and on each of its moves. Without it the icon cannot be dragged.
    std::function<void(ItemIcon& icon, Point point)> onHangUp;
    std::function<void(ItemIcon& icon, Point point)> onDropped;
    /// Called for a touch that was no drag.
    std::function<void(ItemIcon& icon)> onClick;

    /// The options that show a stack as it is stored.
    static ItemIconOptions of(const ItemRecord& stack);
};

/// One stack of an item, in a box the size of a bag cell. Its origin is the box's bottom-left corner.
/// Its callbacks may remove it.
class ItemIcon : public TuiObject {
public:
    ItemIcon(Display& display, Widgets& widgets, const ItemDefinition& item, ItemIconOptions given);

    const ItemIconOptions options;
    const ItemDefinition& itemData;
    Handle<ItemSprite> icon;

    const PipeTable& itemProperties() const { return itemData.properties; }
    /// Whether it is being dragged.
    bool hangup() const { return dragging; }
    /// Puts the middle of its box at a point of its parent.
    void centreOn(Point point = {});

    // The icon has no background of its own: what holds it draws the slot.
    void hideBG() {}
    void showBG() {}
    void uninit() { removeSelf(); }

private:
    void onEvent(const TuiEvent& event);

    bool dragging = false;
};

/// Adds an icon to `parent`. Null for the empty id, and for one without a definition, which is reported.
ItemIcon* newItemIcon(Widgets& widgets, Group& parent, ItemIconOptions options);

}  // namespace velmora
