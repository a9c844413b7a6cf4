/*
 * Runs cooking as three states: choosing ingredients, simmering, and a dish waiting to be claimed.
 * enter() sets the state and update() does its work, so entering Processing is what takes the
 * ingredients and makes the dish. The result is stored before the animation starts and cleared
 * after it has reached the bag, which lets create() resume at the waiting dish. The ingredient
 * icons double as the list of what was chosen.
 */
#include "screens/items/pop_cook.h"

#include "core/cst.h"
#include "platform/reversed.h"
#include "widgets/pop_bag.h"

namespace velmora {

namespace {

constexpr const char* COOK = "cook";
constexpr const char* WAITING_DISH = "cooked_item";
constexpr int DOUBLE_DISH_RATE = 30;

constexpr double PRODUCT_SCALE = 1.5;
constexpr Millis HOP_TIME = 300ms;
constexpr double HOP_HEIGHT = 50;

PipeTable toTable(const ItemRecord& item) {
    return {{"itemId", item.itemId},
            {"amount", item.amount},
            {"durability", item.durability},
            {"quality", item.quality},
            {"ext", item.ext}};
}

// Reads back what toTable() wrote; durability and quality fall back to 1 where the table holds no
// number.
ItemRecord toItem(const PipeTable& table) {
    return {.itemId = table["itemId"].text(),
            .amount = toAmount(table["amount"]),
            .durability = table["durability"].toNumber(1),
            .quality = table["quality"].toInt(1),
            .ext = table["ext"].toNumber()};
}

}  // namespace

void CookOverlay::create() {
    hasBackdrop = true;
    clickEffect = false;
    popUp("pop_cook.tui");
    closeOn("btnClose", slideDown(300ms));
    on("btnRecipe", [this] { widgets.panels.showRecipeViewer(group("layerBottom"), {{"style", COOK}}); });
    on("btnAdd", [this] { chooseMaterial(); });
    on("btnCreate", [this] { enter(State::Processing); });
    on("btnClaim", [this] { getProduct(); });
    sprites.playLooping(group("layerFire"), {"cook_fire"});
    pbCook = ProgressBar(group("layerProgress"));
    pbCook.setProgress(0, 100);

    product = toItem(mgr_game.properties.getTable(WAITING_DISH));
    // A stored dish whose id the item tables do not know is treated as no dish, and the overlay
    // opens ready to cook.
    const bool isWaiting = !product.isEmpty() && mgr_game.tables.itemsData.contains(product.itemId);
    enter(isWaiting ? State::Created : State::Prepare);
}

void CookOverlay::enter(State next) {
    state = next;
    update();
}

// Also called when an ingredient is added or removed, to lay the icons out again. That is fine in
// Prepare, but calling it in Processing would cook a second time.
void CookOverlay::update() {
    showControls();
    switch (state) {
        case State::Prepare:
            return placeMaterials(0);
        case State::Processing:
            return cook();
        case State::Created:
            return showProduct();
    }
}

void CookOverlay::showControls() {
    const bool isPreparing = state == State::Prepare;
    element("layerAdd").isVisible = isPreparing;
    element("layerProgress").isVisible = state == State::Processing;
    element("lblReady").isVisible = state == State::Created;
    button("btnCreate").isVisible = isPreparing;
    button("btnCreate").setEnabledAni(!materials.empty());
    // The claim button already shows while the pot simmers, but greyed out; closing is greyed out
    // for the same time.
    button("btnClaim").isVisible = !isPreparing;
    button("btnClaim").setEnabledAni(state == State::Created);
    button("btnClose").setEnabledAni(state != State::Processing);
}

/// As `progress` runs from 0 to 1 they tumble into the pot.
void CookOverlay::placeMaterials(double progress) {
    // The jolt climbs from 0 to 9 and drops back, ten times in a run. At progress 0.25 it is 5,
    // the icon stands at 75% of its home offset, and its alpha is 0.875.
    const double jolt = static_cast<int>(progress * 100) % 10;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // The first index is the number of ingredients less one, the second the ingredient's place
        // among them. chooseMaterial() keeps the count within the table, since at() throws beyond
        // it.
        const Point home = cst::COOK_MATERIAL_POSTIONS.at(materials.size() - 1).at(i);
        materials[i]->centreOn(home * (1 - progress) - Point{0, jolt});
        materials[i]->alpha = 1 - progress / 2;
    }
}

void CookOverlay::showProduct() {
    clearMaterials();
    TuiObject& layer = group("layerItems");
    raySprite = sprites.playLooping(layer, {"ray"});
    raySprite->setScale(PRODUCT_SCALE);

    ItemIconOptions icon = ItemIconOptions::of(product);
    icon.scale = PRODUCT_SCALE;
    icon.onClick = [this](ItemIcon&) { getProduct(); };
    productItem = newItemIcon(widgets, layer, std::move(icon));
    // Without an icon the dish can still be claimed with the button.
    if (!productItem) return;
    productItem->centreOn();
    const Point rest = productItem->position();
    productItem->hop({.from = rest, .to = rest, .height = HOP_HEIGHT, .time = HOP_TIME});
}

void CookOverlay::chooseMaterial() {
    if (materials.size() >= cst::COOK_MATERIAL_POSTIONS.size()) return;
    BagOptions options{.filter = {{"for_cook", true}}, .closeAfterSelected = true};
    // Items already in the pot are blocked in the bag, so one id is not offered twice.
    for (const auto& material : materials) {
        options.block.push_back(material->options.itemId);
    }
    options.onSelected = [this](const BagSelection& slot) {
        addMaterial(slot);
        return true;
    };
    showBag(widgets, group("layerBottom"), std::move(options));
}

void CookOverlay::addMaterial(const ItemRecord& slot) {
    ItemIconOptions icon = ItemIconOptions::of(slot);
    // The slot may hold a whole stack, but one unit goes into the pot. The bag itself is not
    // touched until cook().
    icon.amount = 1;
    icon.onClick = [this](ItemIcon& tapped) { removeMaterial(tapped); };
    materials.emplace_back(newItemIcon(widgets, group("layerItems"), std::move(icon)));
    update();
}

void CookOverlay::removeMaterial(ItemIcon& icon) {
    // Once the pot is on, the ingredients have been taken from the bag and the animation still
    // uses their icons, so taps on them are ignored.
    if (state != State::Prepare) return;
    icon.uninit();
    // Drops the handles that have become empty, so uninit() has to come first. The tapped icon
    // must not be used after it.
    std::erase_if(materials, [](const Handle<ItemIcon>& material) { return !material; });
    update();
}

void CookOverlay::clearMaterials() {
    for (const auto& material : materials) {
        material.remove();
    }
    materials.clear();
}

/// Gives the ids of those that really left the bag.
IdList CookOverlay::takeMaterials() {
    Bag& bag = mgr_game.bag;
    IdList taken;
    for (const auto& material : reversed(materials)) {
        const std::string& itemId = material->options.itemId;
        // The bag may have been sorted since this one was chosen.
        const auto slot = bag.getItemDataByBagId(material->options.sid.value_or(0));
        // The remembered slot counts only if it still holds the same item; otherwise the item is
        // looked up by its id. One that is gone altogether is left out of the result, so the dish
        // is made from what was really taken.
        const int sid = slot && slot->itemId == itemId ? slot->sid : bag.getBagIdByItemId(itemId);
        if (bag.removeItemByBagId(sid)) taken.push_back(itemId);
    }
    return taken;
}

void CookOverlay::cook() {
    const auto batch = mgr_game.batch();
    product = mgr_game.crafting.craft(COOK, takeMaterials());
    if (mgr_game.testRate(DOUBLE_DISH_RATE)) product.amount *= 2;
    // Stored after the doubling, so a dish picked up again later has the same amount. The time
    // that follows is animation alone.
    mgr_game.properties.setTable(WAITING_DISH, toTable(product));

    mgr_audio.playSound("burst");
    pbCook.setProgress(0, 100);
    const auto simmer = [this](Millis elapsed, Millis total) {
        pbCook.setProgress(elapsed.count(), total.count());
        placeMaterials(elapsed / total);
    };
    const auto serve = [this] {
        mgr_audio.playSound("aurora");
        enter(State::Created);
    };
    te.addTask(
        lifetime,
        {.name = "cookTask", .spendTime = cst::COOK_SPEND_TIME, .onProgressing = simmer, .onEnded = serve});
}

void CookOverlay::getProduct() {
    // Both the button and the dish's own icon lead here, and this check keeps a dish from being
    // claimed twice.
    if (state != State::Created) return;
    const auto batch = mgr_game.batch();
    if (!mgr_game.bag.addItemToBag(Bag::ANY_SLOT, product.itemId, product.amount, product.durability,
                                   product.quality, product.ext)) {
        // With a full bag the stored dish and the state stay as they are, and the player can try
        // again.
        return effects.showtip("tip.bag_full");
    }
    mgr_game.set(WAITING_DISH, "");
    // The tip reads the product, so it comes before the reset below.
    effects.showtip("tip.get_item", mgr_game.getItemCaption(product.itemId, product.quality), product.amount);
    raySprite.remove();
    productItem.remove();
    product = {};
    enter(State::Prepare);
}

}  // namespace velmora
