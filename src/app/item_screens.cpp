/*
 * Registers the bag, item detail, cooking, equipment and model viewer screens, and fills the bag
 * for those that show items. The samples go through stock, which adds only what is missing, so
 * opening screens repeatedly on one save does not pile up copies. Equipment is stocked first and
 * then worn, since equip takes a bag slot.
 */
#include "app/area_screens.h"
#include "app/screen_list.h"
#include "screens/items/pop_cook.h"
#include "screens/items/pop_item_detail.h"
#include "screens/items/scn_bag2.h"
#include "screens/items/scn_mushrooms.h"

namespace velmora {

namespace {

constexpr int FIRST_PAGE = 1;

/// Adds what the player neither holds nor wears, as far as there is room.
void stock(const Services& services, const ItemList& items) {
    GameManager& game = services.mgr_game;
    const auto batch = game.batch();
    for (const ItemRecord& item : items) {
        // This skips and does not top up: a player with one mushroom_1_1 keeps one, although the
        // sample lists four.
        if (game.bag.getBagIdByItemId(item.itemId) > 0 || game.equipment.isEquiped(item.itemId)) continue;
        // Entries that give no quality are stored with at least 1, while mushroom_3_2 keeps its 3.
        game.bag.addItemToBag(Bag::ANY_SLOT, item.itemId, item.amount, 1, std::max(item.quality, 1));
    }
}

std::any sampleBag(const Services& services) {
    stock(services, {{"mushroom_1_1", 4},
                     {"coin_pouch", 3},
                     {"spore_2", 12},
                     {"mushroom_1_4", 2},
                     {"bomb_button", 2},
                     {"acorn", 5},
                     {.itemId = "mushroom_3_2", .amount = 1, .quality = 3},
                     {"mushroom_1_2", 3},
                     {"golden_key", 1}});
    return {};
}

std::any sampleDetail(const Services& services) {
    sampleBag(services);
    // Falls back to slot 1 when the mushroom is not in the bag, for example because there was no
    // room for it.
    return ItemDetailParams{.bag_sid = std::max(services.mgr_game.bag.getBagIdByItemId("mushroom_3_2"), 1)};
}

std::any sampleEquipment(const Services& services) {
    GameManager& game = services.mgr_game;
    for (const char* itemId : {"felt_hat", "moss_tunic", "trail_boots", "copper_ring", "wooden_sword"}) {
        const ItemDefinition* item = game.tables.itemsData.find(itemId);
        // Leaves a slot that the player has already filled, and passes over an item that the
        // tables do not know.
        if (!item || game.equipment.getEquipedItem(item->style)) continue;
        stock(services, {{itemId, 1}});
        // The slot is looked up after stocking, so a piece that was in the bag before is worn just
        // like a new one.
        game.equipment.equip(item->style, game.bag.getBagIdByItemId(itemId));
    }
    stock(services, {{"lantern", 1},
                     {.itemId = "ruby_ring", .amount = 1, .quality = 4},
                     {"bark_pauldron", 1},
                     {"amber_pendant", 1},
                     {"wool_mitten", 1},
                     {"twig_bow", 1},
                     {.itemId = "glow_wand", .amount = 1, .quality = 2}});
    return EquipmentSceneParams{.showHint = true};
}

}  // namespace

void addItemScreens(ScreenList& list) {
    list.panel("pop_bag", "scn_map", [](const Services& services) {
        // A panel's show function runs once the hub is open, so unlike the overlays' samples this
        // one stocks the bag with the hub already there. showBag needs that current scene.
        sampleBag(services);
        showBag(services.widgets, *services.scenes.current());
    });
    list.overlay<ItemDetailOverlay>("pop_item_detail", "scn_map", sampleDetail);
    list.overlay<CookOverlay>("pop_cook", "scn_map", sampleBag);
    list.scene<BagScene>("scn_bag", sampleBag, FIRST_PAGE);
    list.scene<EquipmentScene>("scn_bag2", sampleEquipment, FIRST_PAGE);
    list.scene<ModelViewerScene>("scn_mushrooms");
}

}  // namespace velmora
