/*
 * Puts the bag grid beside eleven equipment slots and moves items between the two by drag and
 * drop. The table of slots serves both ways: it tells the redraw which panel shows which style,
 * and it turns the point of a drop back into a style. The equipment and bag data are changed first
 * and the slots are then rebuilt from them, so the icons follow the data and not the drag. Closing
 * the item details takes the same path of redraw and hint.
 */
#include "screens/items/scn_bag2.h"

namespace velmora {

namespace {

/// A place on the hero, and the element that shows it.
struct EquipmentSlot {
    std::string_view panel;
    std::string_view style;
    double iconScale;
};

constexpr double CLOTHES = 0.94;
constexpr double ARMS = 1.05;
// The table has static storage, so the drag callbacks may keep a reference to one of its entries
// after the loop that made them has ended.
constexpr std::array<EquipmentSlot, 11> SLOTS{{{"pnlHead", "head", CLOTHES},
                                               {"pnlBody", "body", CLOTHES},
                                               {"pnlShoulder", "shoulder", CLOTHES},
                                               {"pnlShoes", "shoes", CLOTHES},
                                               {"pnlNeck", "neck", CLOTHES},
                                               {"pnlRing", "ring", CLOTHES},
                                               {"pnlGloves", "gloves", CLOTHES},
                                               {"pnlShield", "shield", ARMS},
                                               {"pnlMelee", "melee", ARMS},
                                               {"pnlRanged", "ranged", ARMS},
                                               {"pnlMagic", "magic", ARMS}}};

}  // namespace

// The callbacks capture `this` while the base is being built and `hint` does not exist yet, so
// they may run only once construction is over.
EquipmentScene::EquipmentScene(Display& display, const ScreenContext& context, int& page)
    : BagSceneBase(display, context, page,
                   {.addSpaceLayout = "obj_bagaddspace.tui",
                    .onClick = [this](const ItemRecord& slot) { showDetails({.bag_sid = slot.sid}); },
                    .onDroppedOutside = [this](const ItemRecord& slot, Point point) { wear(slot, point); },
                    .onArranged = [this] { showHint(); }}) {}

void EquipmentScene::create() {
    BagSceneBase::create();
    for (const char* unused : {"btnQuit", "ribbonBag"}) {
        element(unused).isVisible = false;
    }
    on("btnBack", [this] { scenes.go("scn_map", slideDown(400ms)); });
    onAny("btnAddSpace", [this] { grid.addSlot(); });
    // Without the parameter `hint` stays empty and showHint does nothing. `Controls` is a
    // protected base, so the cast has to be made here; inside `emplace` the conversion would not
    // be accessible.
    if (paramsOr<EquipmentSceneParams>().showHint) hint.emplace(static_cast<Controls&>(*this), grid);
    updateBagList();
    showHint();
}

void EquipmentScene::updateBagList() {
    grid.updateBagList();
    for (const EquipmentSlot& slot : SLOTS) {
        TuiObject& panel = element(slot.panel);
        TuiObject& layer = panel.group("layerIcon");
        // This runs again after each change, and old icons would otherwise pile up under the new
        // one.
        layer.removeChildren();
        const auto worn = mgr_game.equipment.getEquipedItem(slot.style);
        panel.element("sprBare").isVisible = !worn;
        if (!worn) continue;

        ItemIconOptions icon = ItemIconOptions::of(*worn);
        icon.scale = slot.iconScale;
        icon.onClick = [this, worn](ItemIcon&) { showDetails({.item = *worn}); };
        // `worn` is copied because it is local to this pass of the loop, while the drag ends much
        // later.
        grid.makeDraggable(icon, [this, &slot, worn](Point point) { takeOff(slot.style, *worn, point); });
        if (ItemIcon* made = newItemIcon(widgets, layer, std::move(icon))) made->centreOn();
    }
}

void EquipmentScene::showHint() {
    if (hint) hint->show();
}

// Replaces any `onClose` that the caller has set in the parameters.
void EquipmentScene::showDetails(ItemDetailParams params) {
    // What was used up or thrown away must not stay on the screen.
    params.onClose = lifetime.guard([this] {
        updateBagList();
        showHint();
    });
    showItemDetail(scenes, std::move(params));
}

// Tests the point against a box around each panel's centre, in content coordinates. The first
// match in table order wins, and a point outside them all gives nothing.
std::optional<std::string_view> EquipmentScene::styleAt(Point point) {
    for (const EquipmentSlot& slot : SLOTS) {
        const TuiObject& panel = element(slot.panel);
        if (Rect::around(panel.localToContent(), panel.boxSize()).contains(point)) return slot.style;
    }
    return std::nullopt;
}

void EquipmentScene::wear(const ItemRecord& slot, Point point) {
    const auto style = styleAt(point);
    if (!style) return;
    mgr_game.equipment.equip(*style, slot.sid);
    updateBagList();
}

void EquipmentScene::takeOff(std::string_view style, const ItemRecord& worn, Point point) {
    if (const auto sid = grid.getObjPositionFromXY(point)) {
        // The batch spans both changes and ends before the redraw. The item leaves the hero only
        // after the bag has accepted it, so a refusal leaves it worn instead of losing it.
        const auto batch = mgr_game.batch();
        if (mgr_game.bag.addItemToBag(*sid, worn.itemId, 1, worn.durability, worn.quality, worn.ext)) {
            mgr_game.equipment.unequip(style);
        }
    }
    // Runs even when the drop hit no bag slot, so that an item still worn is drawn in its place
    // again.
    updateBagList();
    showHint();
}

}  // namespace velmora
