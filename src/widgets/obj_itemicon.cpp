/*
 * Builds the icon of one item stack and turns the touches on it into drag, drop and click
 * callbacks. The options are corrected once, on construction, and constant afterwards. Whether a
 * drag is under way is the only state that changes between events, and it decides if the end of a
 * touch is a drop or a click.
 */
#include "widgets/obj_itemicon.h"

#include "core/core.h"
#include "core/cst.h"
#include "game/mgr_game.h"
#include "ui/ui.h"
#include "widgets/widgets.h"

namespace velmora {

namespace {

/// How far a touch may stray along either axis and still be a click.
constexpr double DRAG_SLACK = 5;

// The quality picks a colour by `quality - 1`, so it must lie between 1 and the number of colours:
// 0 becomes 1, and `at` cannot throw for it.
ItemIconOptions withKnownQuality(ItemIconOptions options) {
    options.quality = std::clamp(options.quality, 1, static_cast<int>(cst::ITEM_QUALITY_COLOR.size()));
    return options;
}

// Each axis is tested alone: a travel of (4, 4) is still a click, one of (6, 0) is a drag.
bool startsDrag(Point travel) {
    return std::abs(travel.x) > DRAG_SLACK || std::abs(travel.y) > DRAG_SLACK;
}

}  // namespace

ItemIconOptions ItemIconOptions::of(const ItemRecord& stack) {
    return {.itemId = stack.itemId,
            .amount = stack.amount,
            .sid = stack.sid > 0 ? std::optional(stack.sid) : std::nullopt,
            .durability = stack.durability,
            .quality = stack.quality,
            .ext = stack.ext};
}

ItemIcon::ItemIcon(Display& display, Widgets& widgets, const ItemDefinition& item, ItemIconOptions given)
    : TuiObject(display), options(withKnownQuality(std::move(given))), itemData(item) {
    id = item.id;
    TuiObject& layout = widgets.ui.mgr_tui.load(*this, "ui_bagitem.tui", [this](const TuiEvent& event) {
        onEvent(event);
        return true;
    });
    layout.placeAt({0, 0});
    setSize(layout.tui_content_width, layout.tui_content_height);

    icon = widgets.sprites.newItemSprite(layout.group("layerIcon"), item.icon);
    icon->setScale(options.scale);
    layout.label("lblAmount").setText(options.amount > 1 ? Value(options.amount) : Value());
    layout.element("sprDeny").isVisible = options.denial;
    layout.element("sprQuality").tint = cst::ITEM_QUALITY_COLOR.at(options.quality - 1);
}

void ItemIcon::centreOn(Point point) {
    placeAt(point - box().centre());
}

void ItemIcon::onEvent(const TuiEvent& event) {
    if (event.phase == TuiPhase::Moved) {
        // Once begun, a drag goes on even if the touch comes back within the slack. Without
        // `onHangUp` it never begins, so a touch that strays and ends on the button still clicks.
        dragging = options.onHangUp && (dragging || startsDrag(event.travel()));
        if (dragging) options.onHangUp(*this, event.point);
    } else if (dragging && (event.ended() || event.phase == TuiPhase::Cancelled)) {
        // Cleared before the callback, which may remove the icon. Nothing touches the icon after a
        // callback in this method.
        dragging = false;
        if (options.onDropped) options.onDropped(*this, event.point);
    } else if (event.endedOn("btnItem") && options.onClick) {
        options.onClick(*this);
    }
}

ItemIcon* newItemIcon(Widgets& widgets, Group& parent, ItemIconOptions options) {
    if (options.itemId.empty()) return nullptr;
    const ItemDefinition* item = widgets.mgr_game.tables.itemsData.find(options.itemId);
    if (!item) {
        widgets.core.engine.missing.report("item", options.itemId);
        return nullptr;
    }
    // The icon keeps a reference to the definition, so the item table must outlive it.
    return &parent.add<ItemIcon>(widgets, *item, std::move(options));
}

}  // namespace velmora
