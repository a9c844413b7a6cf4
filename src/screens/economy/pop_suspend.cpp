/*
 * Offers what was earned while the game was away and pays it on one button. The amounts are fixed
 * when the panel is made. A claim first notes the old counters, then pays, then sends icons
 * flying; the counters show the noted values until the mushrooms land, after which the real ones
 * appear, the hub is refreshed and the panel closes.
 */
#include "screens/economy/pop_suspend.h"

namespace velmora {

namespace {

constexpr double GOBLIN_PORTRAIT_SCALE = 1.5;
constexpr std::int64_t EARNING_ICONS = 5;
constexpr Millis EARNINGS_FADE_TIME = 100ms;

}  // namespace

OfflineEarningsPanel* OfflineEarningsPanel::offer(Widgets& widgets) {
    Group& stage = widgets.core.engine.display.stage();
    if (findOn<OfflineEarningsPanel>(stage) || widgets.core.engine.scenes.currentName() != "scn_map")
        return nullptr;
    const auto owed = OfflineEarnings::owed(widgets.mgr_game, widgets.core.engine.host.wallClock.now());
    if (!owed) return nullptr;
    return &stage.add<OfflineEarningsPanel>(widgets, *owed);
}

OfflineEarningsPanel::OfflineEarningsPanel(Display& display, Widgets& widgets, OfflineEarnings earnings)
    : Panel(display, widgets), earnings(earnings), pills(load("pop_suspend.tui")) {
    element("layerBG").swallowTouches();
    // The copy's "+" only stands where the hub's does: the panel sells nothing.
    button("btnGemShop").setEnabled(false);
    on("btnClaim", [this] { claim(); });
    showRows();
    sprites.newItemSprite(group("layerPortrait"), "goblin2").setScale(GOBLIN_PORTRAIT_SCALE);
    updateHud();
    mgr_audio.playSound("pop");
}

// The rows that are shown keep their spacing and stand in the middle of the room for all three.
void OfflineEarningsPanel::showRows() {
    const EarningRow rows[]{{"layerMushrooms", "lblMushrooms", earnings.mushrooms},
                            {"layerCoins", "lblCoins", earnings.coins},
                            {"layerGems", "lblGems", earnings.gems}};
    const Point first = element(rows[0].layer).position();
    // The spacing is read from the layout before any row is moved, because the loop below changes
    // these positions.
    const Point pitch = element(rows[1].layer).position() - first;
    const auto shown = std::ranges::count_if(rows, [](const EarningRow& row) { return row.amount > 0; });
    // Each hidden row shifts the start by half a pitch: with two of three shown, the first stands
    // (3 - 2) / 2 = 0.5 pitches lower in the order, and with one shown it takes the middle place.
    Point place = first + pitch * (static_cast<double>(std::size(rows) - shown) / 2);
    for (const EarningRow& row : rows) {
        TuiObject& layer = element(row.layer);
        layer.isVisible = row.amount > 0;
        TuiText& amount = label(row.label);
        // The label's own id serves as the text key, in the form that fits the amount.
        amount.setText(mgr_lang.getString(StringKey::forCount(amount.get_full_id(), row.amount), row.amount));
        if (!layer.isVisible) continue;
        layer.placeAt(place);
        place = place + pitch;
    }
    element("lblNothing").isVisible = shown == 0;
}

void OfflineEarningsPanel::updateHud() {
    pills.show(beforeClaim.value_or(CounterValues::read(mgr_game)));
}

void OfflineEarningsPanel::claim() {
    // The button goes dead before the payment, so a second press during the flight cannot pay
    // again.
    button("btnClaim").setEnabled(false);
    // Paid before the icons fly, so that closing the game meanwhile loses nothing.
    beforeClaim = CounterValues::read(mgr_game);
    earnings.pay(mgr_game);

    fly("icon_coin", "layerCoins", "layerCoin");
    fly("icon_gem", "layerGems", "layerGem");
    // Only this flight carries the callback, so the landing runs once for all three; it flies even
    // when no mushrooms were earned, and the panel relies on it to close.
    effects.newCollectAni("icon_mushroom", element("layerMushrooms").localToContent(),
                          element("layerMushroom").localToContent(), EARNING_ICONS, lifetime,
                          [this] { landed(); });
}

void OfflineEarningsPanel::fly(const std::string& icon, std::string_view from, std::string_view to) {
    effects.newCollectAni(icon, element(from).localToContent(), element(to).localToContent(), EARNING_ICONS);
}

void OfflineEarningsPanel::landed() {
    // The noted values must go first, or the update would show the old counters again.
    beforeClaim.reset();
    updateHud();
    refreshHub();
    uninit();
}

bool OfflineEarningsPanel::uninit() {
    return closeWith(*this, {{.time = EARNINGS_FADE_TIME, .alpha = 0}});
}

}  // namespace velmora
