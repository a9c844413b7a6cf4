#pragma once

#include "screens/screen.h"
#include "ui/ui_customlist.h"
#include "widgets/pop_bag.h"

namespace velmora {

/// Describes one item, and lets the player use or discard it a unit at a time.
class ItemDetailOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    /// A line of the list: the description, or a property with its value.
    struct Line {
        std::string key;
        Value value;
    };

    void create() override;
    void destroy() override;

    void addList();
    void update();
    void fillList();
    void showButtons();
    TuiObject* onItemCreate(const Line& line);
    void addProperty(TuiObject& row, const Line& line);

    void use();
    void askToRemove();
    bool takeUnit();
    void updateOrClose();

    ItemDetailParams opened;
    ItemRecord item;  ///< Its amount is the overlay's own count.
    const ItemDefinition* itemData = nullptr;
    Handle<ItemSprite> icon;
    Handle<CustomList<Line>> listProperties;
};

/// Fills the "%property%" and "%property.field%" of an item's description.
std::string fillDescription(const Services& services, const std::string& description);

}  // namespace velmora
