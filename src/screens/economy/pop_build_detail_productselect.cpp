/*
 * Shows a building's productions as a row of tiles, marks the chosen one and describes it. A tap
 * on a tile only moves the choice, through updateProduct; the hub hears of it in closeAndApply,
 * when the close button is used. In create the marker has to be made before the first
 * updateProduct, which moves it.
 */
#include "screens/economy/pop_build_detail_productselect.h"

#include "widgets/production_card.h"

namespace velmora {

namespace {

constexpr double TILE_PITCH = 58;
constexpr double MARKER_SCALE = 1.3;

// Positions count from 1, so tile 1 stands at 0 and tile 3 at 116.
Point tilePosition(int productIdx) {
    return {(productIdx - 1) * TILE_PITCH, 0};
}

}  // namespace

void ProductSelectOverlay::create() {
    showBuilding("pop_build_detail_productselect.tui");
    addTabs();
    on("btnClose", [this] { closeAndApply(); });
    const int count = productionCount();
    // A count above 0 also proves that the definition exists, which the lines below rely on.
    if (count == 0) return;

    sprites.newMapCellLayer(group("layerBuilding"), definition()->mapcell().layer1);
    TuiObject& tiles = group("layerProducts");
    // Moves the row left by half its span: three tiles at 0, 58 and 116 shift by 58, which puts
    // the middle one where the layer's origin was.
    tiles.x -= tilePosition(count).x / 2;
    for (int productIdx = count; productIdx >= 1; --productIdx) {
        addTile(productIdx);
    }
    selectedSprite = sprites.playLooping(tiles, {"selected"});
    selectedSprite->setScale(MARKER_SCALE);
    // The glow rings the chosen tile from behind, and lies over none of its picture.
    selectedSprite->toBack();
    updateProduct(recordedProduct());
}

int ProductSelectOverlay::recordedProduct() const {
    return definition()->nearestProduct(building.mapRec.product);
}

void ProductSelectOverlay::addTile(int productIdx) {
    const auto choose = [this, productIdx](const TuiEvent& event) {
        if (event.endedOn("btnProduct")) updateProduct(productIdx);
        // The event is passed on to the overlay's own handler even after the tile has used it.
        return onTUIEvent(event);
    };
    TuiObject& tile = mgr_tui.load(group("layerProducts"), "ui_production_select_item.tui", choose);
    tile.placeAt(tilePosition(productIdx));

    const ProductionDefinition* production = productionAt(productIdx);
    // A halted entry has no production to describe, so it gets the deny icon and a caption without
    // an amount.
    if (!production || !production->product) {
        sprites.newItemSprite(tile.group("layerIcon"), "icon_deny");
        tile.label("lblProductName").setText(mgr_lang.getString("caption.halt_caption"));
        tile.label("lblProductAmount").isVisible = false;
        return;
    }
    const ResourceAmount& product = *production->product;
    sprites.newItemSprite(tile.group("layerIcon"), product.icon);
    tile.label("lblProductName").setText(mgr_game.getItemCaption(product.style));
    tile.label("lblProductAmount").setTextParams(product.amount);
}

void ProductSelectOverlay::updateProduct(int productIdx) {
    currentProduct = productIdx;
    selectedSprite->moveTo(tilePosition(productIdx));

    const ProductionDefinition* production = productionAt(productIdx);
    // The material and the halted notice take turns: exactly one of them is visible.
    element("layerMaterial").isVisible = production != nullptr;
    element("lblHalted").isVisible = production == nullptr;
    if (!production) return;

    // The icon of the previous choice goes first, or the two would lie on each other. A production
    // without material leaves the place empty and shows 0.
    materialIcon.remove();
    const std::optional<ResourceAmount>& material = production->material;
    if (material) materialIcon = sprites.newItemSprite(group("layerMaterialIcon"), material->icon);
    label("lblMaterialAmount").setTextParams(material ? material->amount : 0);
    label("lblCD").setText(productionTimeText(mgr_game, *production, building.mapRec.buildId));
}

void ProductSelectOverlay::closeAndApply() {
    // The test for 0 comes first, so that recordedProduct, which needs a definition, is not called
    // when nothing was chosen.
    close();
    // A damaged index that reads as the chosen product is no change, and must not restart what was paid for.
    if (currentProduct == 0 || currentProduct == recordedProduct()) return;
    if (Hub* map = hub()) map->changeCellState(building.cell, MAPCELLSTATE_IDLE, currentProduct);
}

}  // namespace velmora
