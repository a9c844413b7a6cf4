#pragma once

#include "ui/list_view.h"

namespace velmora {

template <typename Item>
class CustomList;

/// How a list of `Item`s is made.
template <typename Item>
struct ListOptions {
    using List = CustomList<Item>;

    Rect rect{0, 0, 100, 100};  ///< Only its size counts.
    ListStyle style = LIST_STYLE_VERTICAL;
    /// Makes the row, usually with `list.loadRow`; null adds nothing. The row's origin is put at the centre
    /// of its place.
    std::function<TuiObject*(List& list, int index, const Item& data)> onItemCreate;
    std::function<void(List& list, TuiObject& row, int index, const Item& data)> onItemAdded;
    /// A touch has ended on an element of the row that was made with this index.
    std::function<void(List& list, int index, const TuiEvent& event)> onItemEvent;
    std::function<void(List& list, TuiObject& row, int index)> onItemRemove;
    bool hideScrollBar = false;
    bool hideBackground = false;
    bool isBounceEnabled = true;
    Color color = WHITE;
    std::string arrowfile;  ///< Empty: no more-arrow.
};

/// The game's scrolling list, with a row for each item: `layer.add<CustomList<Item>>(mgr_tui, options)`.
template <typename Item = std::string>
class CustomList : public ListView {
public:
    CustomList(Display& display, TuiManager& mgr_tui, ListOptions<Item> given)
        : ListView(display, mgr_tui, given.style,
                   {.size = given.rect.size(),
                    .isBounceEnabled = given.isBounceEnabled,
                    .hideBackground = given.hideBackground,
                    .hideScrollBar = given.hideScrollBar,
                    .backgroundColor = given.color},
                   given.arrowfile),
          options(std::move(given)) {}

    /// In the order of `layerItems`.
    std::vector<Item> items;

    bool add(Item data = defaultItem()) { return insertItem(count() + 1, std::move(data)); }

    /// False when no row was made.
    bool insertItem(int index, Item data = defaultItem()) {
        if (!options.onItemCreate || !scrollView) return false;
        index = std::clamp(index, 1, count() + 1);
        TuiObject* row = options.onItemCreate(*this, index, data);
        if (!row) return false;
        items.insert(items.begin() + index - 1, data);
        insertRow(index, *row);
        if (options.onItemAdded) options.onItemAdded(*this, *row, index, data);
        resetArrow();
        return true;
    }

    /// Takes the item out; its row stays in the scroll view, invisible, until `uninit`.
    void hideItem(int index) {
        if (const auto row = takeItem(index)) row->isVisible = false;
    }
    void removeItem(int index) { takeItem(index).remove(); }

    void clear() {
        for (int index = count(); index >= 1; --index) {
            hideItem(index);
        }
    }

    /// Needed only for the calls of `onItemRemove`: a list also goes with the group that holds it.
    void uninit() {
        clear();
        scrollView.remove();
        arrowBand.remove();
        arrowSprite.remove();
    }

    /// The index of the first item with this `name`; -1 when there is none.
    int indexOf(std::string_view name) const {
        const auto found = std::ranges::find(items, name, &Item::name);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin()) + 1;
    }

private:
    static Item defaultItem() { return "listitem"; }

    void itemTouched(int index, const TuiEvent& event) override {
        if (options.onItemEvent) options.onItemEvent(*this, index, event);
    }

    Handle<TuiObject> takeItem(int index) {
        if (items.empty()) return {};
        index = std::clamp(index, 1, count());
        Handle<TuiObject> row = layerItems[index - 1];
        if (row && options.onItemRemove) options.onItemRemove(*this, *row, index);
        if (index > count()) return {};
        items.erase(items.begin() + index - 1);
        takeRow(index);
        return row;
    }

    ListOptions<Item> options;
};

}  // namespace velmora
