/*
 * Shows one item, taken from a bag slot or passed in directly, and lets the player use it up or
 * throw it away. create() settles which item it is, and update() fills the texts and the list,
 * whose rows are built by onItemCreate(). Using and removing both go through takeUnit(), which
 * checks that the item is still there, and then updateOrClose() redraws the rest of the stack or
 * closes. The item held here is a copy, so takeUnit() keeps its amount in step with the bag.
 */
#include "screens/items/pop_item_detail.h"

#include "core/cst.h"
#include "core/sptools_text.h"
#include "core/tinyutils_lists.h"
#include "platform/display/text.h"

namespace velmora {

namespace {

constexpr SceneEffect CLOSING = slideDown(300ms);
/// Large enough to cover the screen all through the slide.
constexpr Size DIMMER_SIZE{3000, 3000};
constexpr double DIMMER_ALPHA = 0.7;
constexpr double DETAIL_ICON_SCALE = 1.25;

constexpr Size LIST_SIZE{230, 170};
constexpr double LIST_LEFT = -LIST_SIZE.width / 2;
constexpr double PROPERTY_HEIGHT = 24;
constexpr double DESCRIPTION_MARGIN = 12;
constexpr double ICON_COLUMN = 30;
constexpr double VALUE_GAP = 4;

constexpr const char* DESCRIPTION = "desc";
constexpr const char* USEABLE = "useable";
const cst::DescStyle USEABLE_STYLE{.size = 13, .color = {1, 0.79, 0.24, 1}};

/// The gains that achievements count.
constexpr std::array COUNTED_PROPERTIES{"mushroom", "rare_mushroom", "coin", "gem"};

/// None for a name of more than two parts, which is no placeholder.
std::optional<std::string> placeholderText(const Services& services, std::string_view name) {
    // A plain name is read as a game property, and "table.field" as a field of a stored table. A
    // field called region holds an id, which is translated unless it is empty.
    const std::vector<std::string> parts = sptools::split(".", name);
    if (parts.size() == 1) return services.mgr_game.getString(name);
    if (parts.size() != 2) return std::nullopt;
    const std::string field = services.mgr_game.properties.getTable(parts[0])[parts[1]].text();
    return parts[1] == "region" && !field.empty() ? services.mgr_lang.getString("region." + field) : field;
}

Text& addText(TuiObject& row, double left, std::string words, TextStyle style) {
    auto& text = row.add<Text>(std::move(words), style);
    text.anchorX = 0;
    text.x = left;
    return text;
}

}  // namespace

// Replaces names between percent signs. In "Worth %coin% coins" the signs are at 6 and 11; if coin
// reads 12, "Worth 12" is appended, done becomes 12, and the rest is added at the end.
std::string fillDescription(const Services& services, const std::string& description) {
    std::string filled;
    std::size_t done = 0;
    for (std::size_t open = description.find('%'); open != std::string::npos;) {
        const std::size_t close = description.find('%', open + 1);
        if (close == std::string::npos) break;
        const std::string name = description.substr(open + 1, close - open - 1);
        if (const auto text = name.empty() ? std::nullopt : placeholderText(services, name)) {
            filled += description.substr(done, open - done) + *text;
            done = close + 1;
        }
        // After a name that could not be filled, done stays behind, so the text is kept with its
        // signs. The search resumes on the closing sign, which may open the next name. After a
        // replacement it resumes past that sign.
        open = description.find('%', std::max(done, close));
    }
    return filled + description.substr(done);
}

void ItemDetailOverlay::create() {
    opened = paramsOr<ItemDetailParams>();
    // A slot is read afresh, and an empty one gives an empty item: itemData is then null, both
    // buttons are hidden and update() does nothing.
    item = opened.bag_sid ? mgr_game.bag.getItemDataByBagId(*opened.bag_sid).value_or(ItemRecord())
                          : opened.item;
    itemData = item.itemId.empty() ? nullptr : mgr_game.tables.itemsData.find(item.itemId);
    // A bag that was opened from a panel lies on the stage, above the overlays.
    if (opened.parentBagUI && display.stage().contains(*opened.parentBagUI)) display.stage().insert(*this);

    hasBackdrop = true;
    // Added before the layout so that it lies behind it, and keeps touches from reaching what is
    // underneath.
    add<RectShape>(Rect::around(display.centre(), DIMMER_SIZE), BLACK.withAlpha(DIMMER_ALPHA))
        .swallowTouches();
    popUp("pop_item_detail.tui");
    closeOn("btnClose", CLOSING);
    on("btnUse", [this] { use(); });
    on("btnRemove", [this] { askToRemove(); });
    addList();
    showButtons();
    update();
}

void ItemDetailOverlay::destroy() {
    // Runs when the overlay goes, whichever path closed it.
    if (opened.onClose) opened.onClose();
}

void ItemDetailOverlay::addList() {
    const ListOptions<Line> options{
        .rect = {0, 0, LIST_SIZE.width, LIST_SIZE.height},
        .onItemCreate = [this](auto&, int, const Line& line) { return onItemCreate(line); },
        .onItemRemove = [](auto&, TuiObject& row, int) { row.removeChildren(); },
        .hideScrollBar = true,
        .hideBackground = true,
        .arrowfile = LIST_ARROW};
    listProperties = group("layerDesc").add<CustomList<Line>>(mgr_tui, options);
}

void ItemDetailOverlay::showButtons() {
    TuiButton& btnUse = button("btnUse");
    TuiButton& btnRemove = button("btnRemove");
    btnUse.isVisible = itemData && itemData->direct_useable;
    btnRemove.isVisible = itemData && itemData->removable;
    // A button left alone moves to the middle, at x = 0.
    if (!btnUse.isVisible) btnRemove.placeAt({0, btnRemove.y});
    if (!btnRemove.isVisible) btnUse.placeAt({0, btnUse.y});
    label("lblWarning").isVisible = false;
}

void ItemDetailOverlay::update() {
    if (!itemData) return;
    // Quality counts from 1 and the colours from 0. Clamping first keeps at() in range: a quality
    // of 0 becomes 1 and takes the first colour.
    const int quality = std::clamp(item.quality, 1, static_cast<int>(cst::ITEM_QUALITY_COLOR.size()));
    label("lblCaption").setText(mgr_game.getItemCaption(item.itemId, quality));
    label("lblCaption").setColor(cst::ITEM_QUALITY_COLOR.at(quality - 1));
    label("lblStyle").setText(mgr_lang.getString("style." + itemData->style));
    // A single item shows no number.
    label("lblAmount").setText(item.amount > 1 ? Value(item.amount) : Value());

    // update() runs again after each unit taken from a stack, so the previous icon has to go
    // first.
    icon.remove();
    icon = sprites.newItemSprite(group("layerIcon"), itemData->icon);
    icon->setScale(DETAIL_ICON_SCALE);
    fillList();
}

void ItemDetailOverlay::fillList() {
    listProperties->setLocked(true);
    listProperties->clear();
    listProperties->add({DESCRIPTION, mgr_lang.getString("item." + item.itemId + ".desc")});
    if (itemData->useable) listProperties->add({USEABLE, true});
    for (const auto& [key, value] : itemData->properties) {
        // Properties without a style are not listed. addProperty() relies on this, because it
        // looks the style up with at(), which would throw.
        if (cst::ITEM_DETAIL_DESC_STYLE.contains(key.text())) listProperties->add({key.text(), value});
    }
    listProperties->setLocked(false);
}

TuiObject* ItemDetailOverlay::onItemCreate(const Line& line) {
    TuiObject& row = listProperties->newRow();
    row.id = "row_" + line.key;
    if (line.key == DESCRIPTION) {
        const cst::DescStyle& style = cst::ITEM_DETAIL_DESC_STYLE.at(DESCRIPTION);
        Text& text = addText(row, LIST_LEFT, fillDescription(*this, line.value.text()),
                             {.fontSize = style.size, .width = LIST_SIZE.width});
        text.color = style.color;
        // Measured after the text has been laid out at the list's width, so a long description
        // gets a taller row; the other rows have a fixed height.
        row.fixedHeight = text.height() + DESCRIPTION_MARGIN;
    } else {
        addProperty(row, line);
        row.fixedHeight = PROPERTY_HEIGHT;
    }
    return &row;
}

void ItemDetailOverlay::addProperty(TuiObject& row, const Line& line) {
    const bool isMark = line.key == USEABLE;
    const cst::DescStyle& style = isMark ? USEABLE_STYLE : cst::ITEM_DETAIL_DESC_STYLE.at(line.key);
    double left = LIST_LEFT;
    if (!style.icon.empty()) {
        ItemSprite& picture = sprites.newItemSprite(row, style.icon);
        picture.x = left + picture.width() / 2;
        // The row starts at -115, half the list's width to the left, and an icon moves its text to
        // -85.
        left += ICON_COLUMN;
    }
    Text& name =
        addText(row, left, mgr_lang.getString("text.properties." + line.key), {.fontSize = style.size});
    name.color = style.color;
    // The usable mark is a name without a value; other properties get theirs after the name, such
    // as "+5".
    if (!isMark)
        addText(row, left + name.width() + VALUE_GAP, "+" + line.value.text(), {.fontSize = style.size});
}

void ItemDetailOverlay::use() {
    const auto batch = mgr_game.batch();
    // The unit is taken before its effects are granted, so an item that has gone in the meantime
    // yields nothing and the overlay closes.
    if (!takeUnit()) return close(CLOSING);
    for (const auto& [property, gain] : itemData->use_effect) {
        mgr_game.add(property, gain);
        effects.showtip("tip.use_effect",
                        mgr_lang.getString(StringKey::forCount("caption." + property, gain)), gain);
        // Gains outside the counted list still reach the player but add to no total.
        if (tinyutils::isInTable(COUNTED_PROPERTIES, property)) mgr_game.sum(property + "_total", gain);
    }
    refreshHub();
    updateOrClose();
}

void ItemDetailOverlay::askToRemove() {
    confirm(lifetime, mgr_lang.getString("msgbox.remove_item", mgr_game.getItemCaption(item.itemId)), [this] {
        // The bag may have changed while the question was open, so the item is checked again here,
        // after the answer.
        if (!takeUnit()) return close(CLOSING);
        updateOrClose();
    });
}

/// From its slot, or off the hero. False when the item is no longer there.
bool ItemDetailOverlay::takeUnit() {
    if (opened.bag_sid) {
        const auto slot = mgr_game.bag.getItemDataByBagId(*opened.bag_sid);
        // The slot must still hold the same item, or a different one that has moved into it would
        // be lost.
        if (!slot || slot->itemId != item.itemId || !mgr_game.bag.removeItemByBagId(slot->sid)) return false;
        --item.amount;
    } else {
        if (!mgr_game.equipment.isEquiped(item.itemId)) return false;
        // itemData is not null here, since both buttons that lead to this method are hidden
        // without it.
        mgr_game.equipment.unequip(itemData->style);
        // A worn item has no stack behind it, so zero makes updateOrClose() close the overlay.
        item.amount = 0;
    }
    if (opened.parentBagUI) opened.parentBagUI->updateBagList();
    return true;
}

void ItemDetailOverlay::updateOrClose() {
    // Using one of a stack of 3 leaves 2 and redraws; using the last one closes.
    if (item.amount >= 1) {
        update();
    } else {
        close(CLOSING);
    }
}

}  // namespace velmora
