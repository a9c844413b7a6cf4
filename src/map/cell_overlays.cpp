/*
 * Keeps what floats over each map cell in step with the building there. updateCell reads the
 * building's record and definition, showLook swaps the ground layers and the floating layout, and
 * showProgress and showAmount then fill that layout in. stateLayers remembers per cell what is on
 * show, so a repeated update rebuilds only what differs, and bubbleAt tests screen points against
 * the same entries. NPC sprites are kept in a map of their own, apart from the buildings.
 */
#include "map/cell_overlays.h"

#include <utility>

#include "map/obj_map.h"
#include "platform/reversed.h"

namespace velmora {

namespace {

constexpr double DEFAULT_OFFY = -10;
constexpr double MILLIS_PER_SECOND = 1000;

/// A bubble pictures the counter that a product raises, or a parcel for what goes into the bag.
constexpr std::string_view BUBBLE_SHEET = "images/hub_.jsn";

std::string_view bubbleIconOf(std::string_view style) {
    if (style == "coin") return "state_coin";
    if (style == "mushroom") return "state_mushroom";
    return "state_item";
}

int orHidden(int cellId) {
    return cellId > 0 ? cellId : MapGround::HIDDEN;
}

// Both widths are read here, so the label must have its final text first. An icon at x 0 with a
// width of 30 and a label 20 wide give label.x = 25, which is half of each width away from the
// icon.
void centreIconAndAmount(TuiObject& layer, TuiText& label) {
    const TuiObject* icon = layer.tui_all("sprIcon");
    if (!icon) return;
    label.x = icon->x + (icon->drawnWidth() + label.drawnWidth()) / 2;
    if (TuiObject* both = layer.tui_all("layerAmount")) both->x = -both->drawnWidth() / 2;
}

}  // namespace

void CellOverlays::updateCell(CellPos cell) {
    const MapItemRecord* record = map.buildings.recordAt(cell);
    if (!record) {
        // Going through showLook with an empty look also takes down the layout that a removed
        // building left behind.
        showLook(cell, {});
        return;
    }
    const BuildingDefinition* row = map.buildings.definitionAt(cell);
    if (!row) return;

    const StateMapCell& look = row->mapcell(record->state);
    showLook(cell, look);
    StateLayer& layer = stateLayers[cell];
    if (!layer.layerState) return;
    if (look.progress) showProgress(layer, *record);
    showAmount(layer, cell, *record);
}

void CellOverlays::showLook(CellPos cell, const StateMapCell& look) {
    map.ground.changeMapCell(cell, 1, orHidden(look.layer1));
    map.ground.changeMapCell(cell, 2, orHidden(look.layer2));

    StateLayer& layer = stateLayers[cell];
    // Only a change of layout name rebuilds. Overwriting the whole entry also drops the bar and
    // the shown product, which belong to the layout just removed.
    if (layer.lastStateLayer != look.statelayer) {
        layer.layerState.remove();
        layer = {.lastStateLayer = look.statelayer};
        if (look.statelayer.empty()) return;
        layer.layerState =
            map.host.createMapCellStateLayer(map.renderer.attachmentsOf(cell), look.statelayer);
    }
    // Two states may share a layout and still want it at different heights.
    if (layer.layerState) layer.layerState->moveTo({0, look.offy.value_or(DEFAULT_OFFY)});
}

void CellOverlays::showProgress(StateLayer& layer, const MapItemRecord& record) const {
    // One bar serves for as long as its layout stays. Its presence also tells bubbleAt that this
    // cell has no bubble to hit.
    if (!layer.bar) layer.bar.emplace(*layer.layerState);
    const auto begin = static_cast<double>(record.begintime);
    // With begintime 100, endtime 160 and the clock at 115, the bar is given 15000 of 60000.
    const double elapsed = map.core.engine.host.wallClock.seconds() - begin;
    const double total = static_cast<double>(record.endtime) - begin;
    layer.bar->setProgress(elapsed * MILLIS_PER_SECOND, total * MILLIS_PER_SECOND);
}

void CellOverlays::showAmount(StateLayer& layer, CellPos cell, const MapItemRecord& record) const {
    const ProductionDefinition* production = map.buildings.productionAt(cell);
    if (!production || !production->product) return;
    const ResourceAmount& product = *production->product;
    ShownProduct shown{.style = product.style, .amount = scaledAmount(product, record)};
    if (layer.shownProduct == shown) return;

    auto* label = layer.layerState->tui_all<TuiText>("lblAmount");
    if (!label) return;
    // One building may make coins or items, so its bubble cannot keep the picture that its layout has.
    if (auto* icon = layer.layerState->tui_all<TuiImage>("sprIcon")) {
        icon->setPicture(map.core.mgr_res.picture(BUBBLE_SHEET, bubbleIconOf(product.style)));
    }
    label->setText(shown.amount);
    centreIconAndAmount(*layer.layerState, *label);
    layer.shownProduct = std::move(shown);
}

std::optional<CellPos> CellOverlays::bubbleAt(Point point) const {
    // What is drawn last lies on top, so the walk goes backwards and the first hit wins.
    for (const RingSlot* slot : reversed(map.window.drawingOrder())) {
        const auto found = stateLayers.find(slot->pos());
        if (found == stateLayers.end()) continue;
        const StateLayer& layer = found->second;
        if (layer.layerState && !layer.bar && layer.layerState->contentBounds().contains(point)) {
            return slot->pos();
        }
    }
    return std::nullopt;
}

void CellOverlays::showNpc(CellPos cell, const NpcStep::Layer& look) {
    Handle<ASprite>& sprite = npcs[cell].sprite;
    if (!sprite) {
        sprite =
            map.renderer.attachmentsOf(cell).add<ASprite>(map.core, map.widgets.sprites.commonSpriteData());
    }
    // If the animation cannot be set, the sprite keeps its former place.
    if (!sprite || !sprite->setAnimation(look.ani)) return;
    sprite->play();
    sprite->moveTo({look.offx, look.offy});
}

}  // namespace velmora
