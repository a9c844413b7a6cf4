#pragma once

#include "board/ge_match3.h"
#include "ui/ui_customlist.h"
#include "widgets/services.h"

namespace velmora {

/// How one game uses the item bar.
struct ItemBarRules {
    bool duelOnly = false;          ///< Offers only what may be used in a duel.
    std::function<void()> addMove;  ///< What the clock does; without it the clock cannot be used.
};

/// The bag's board items as a row of buttons, as wide as the screen and centred on its layer. Each kind of
/// item can be used once in the bar's life.
class ItemBar : public Group, private Services {
public:
    ItemBar(Display& display, Widgets& widgets, Board& ge, ItemBarRules rules);

    /// Also holds for the buttons of a later rebuilding.
    void setEnabled(bool enable);
    /// Builds the row anew from the bag.
    void updateMatchItems();

private:
    using List = CustomList<ItemRecord>;

    TuiObject* onItemCreate(List& row, int index, const ItemRecord& item);
    void onItemEvent(int index, const TuiEvent& event);
    bool isOffered(const ItemRecord& item) const;
    /// False when the item can do nothing now.
    bool apply(std::string_view itemId);
    bool showHint();
    void useUp(const ItemRecord& item, TuiObject& cell);

    Handle<Board> ge;
    ItemBarRules rules;
    Handle<List> list;
    std::set<std::string> usedItems;
    bool enabled = true;
};

}  // namespace velmora
