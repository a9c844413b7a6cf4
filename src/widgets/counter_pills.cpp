/*
 * Takes a snapshot of the player's counters and writes such a snapshot onto the labels and bars of
 * a layout. Reading and showing are separate steps, so a caller may also show values that are not
 * the current ones. The elements are looked up once, in the constructor, and kept as references,
 * so the layout has to outlive the pills.
 */
#include "widgets/counter_pills.h"

#include "core/sptools_text.h"
#include "game/mgr_game.h"

namespace velmora {

namespace {

constexpr double GEM_SHOP_OFFSET = 100;
constexpr double GEM_SHOP_SPACING = 1.2;

std::string grouped(Amount amount) {
    return sptools::formatNumber(static_cast<double>(amount));
}

// Caps the held amount at the limit: 120 held with a limit of 100 reads as 100 of 100. Whether the
// store is found depends on the running total and not on what is held, so a store that has been
// emptied stays visible.
CounterValues::Store storeOf(const GameManager& mgr_game, const std::string& property) {
    const Amount limit = mgr_game.getInt(property + "_max");
    return {.held = std::min(mgr_game.getInt(property), limit),
            .limit = limit,
            .found = mgr_game.getInt("sum_" + property + "_total") > 0};
}

}  // namespace

CounterValues CounterValues::read(const GameManager& mgr_game) {
    return {.coin = mgr_game.getInt("coin"),
            .gem = mgr_game.getInt("gem"),
            .mushroom = storeOf(mgr_game, "mushroom"),
            .rareMushroom = storeOf(mgr_game, "rare_mushroom")};
}

CounterPills::CounterPills(TuiObject& layout)
    : coin(layout.label("lblCoin")),
      gem(layout.label("lblGem")),
      gemPill(layout.element("sprGemPill")),
      gemShop(layout.button("btnGemShop")),
      stores{storeOf(layout, "layerMushroom", "lblMushroom"),
             storeOf(layout, "layerRareMushroom", "lblRareMushroom")} {}

CounterPills::Store CounterPills::storeOf(TuiObject& layout, std::string_view layerId,
                                          std::string_view labelId) {
    TuiObject& layer = layout.group(layerId);
    return {layer, layer.label(labelId), ProgressBar(layer.group("layerProgress"))};
}

void CounterPills::show(const CounterValues& values) {
    coin.setText("$" + grouped(values.coin));
    gem.setText(grouped(values.gem));
    // Has to follow the gem text, because the button's place is worked out from the width of that
    // text.
    placeGemShop();
    show(stores[0], values.mushroom);
    show(stores[1], values.rareMushroom);
}

void CounterPills::placeGemShop() {
    // With the label at x 40 and a text 50 wide, the button goes to 100 + 40 + 1.2 * 50 = 200. Its
    // height stays the one the layout gave it.
    gemShop.placeAt({GEM_SHOP_OFFSET + gem.x + GEM_SHOP_SPACING * gem.getTextWidth(), gemShop.orgY});
    // The pill ends under the button.
    gemPill.setSize(gemPill.contentToLocal(gemShop.localToContent()).x, gemPill.tui_content_height);
}

void CounterPills::show(Store& store, const CounterValues::Store& values) {
    store.layer.isVisible = values.found;
    store.bar.setProgress(static_cast<double>(values.held), static_cast<double>(values.limit));
    store.amount.setText(grouped(values.held) + "/" + grouped(values.limit));
}

}  // namespace velmora
