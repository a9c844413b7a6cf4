/*
 * Shows a week of gifts around the day it was opened for and pays out the one for that day. The
 * static offer reads the bonus record and creates the panel only when a gift is due. A claim
 * checks the record again, pays, saves the bonus and then closes, and the hub is refreshed once
 * the fade is over.
 */
#include "screens/economy/pop_dailybonus.h"

#include "widgets/pop_bag.h"
#include "widgets/rewards.h"

namespace velmora {

namespace {

constexpr double GIFT_ICON_SCALE = 1.5;
constexpr Millis GIFT_FADE_TIME = 100ms;

}  // namespace

DailyBonusPanel* DailyBonusPanel::offer(Widgets& widgets) {
    const DailyBonus bonus(widgets.mgr_game, widgets.core.mgr_settings);
    if (!bonus.due()) return nullptr;
    return &widgets.core.engine.display.stage().add<DailyBonusPanel>(widgets, bonus.record().day);
}

DailyBonusPanel::DailyBonusPanel(Display& display, Widgets& widgets, int today)
    : Panel(display, widgets), bonus(mgr_game, mgr_settings), today(today) {
    load("pop_daily_bonus.tui");
    element("layerBG").swallowTouches();
    on("btnClose", [this] { uninit(); });
    on("btnClaim", [this] { claim(); });
    // The member is named through this because the constructor's parameter of the same name hides
    // it and is not captured.
    on("btnBag", [this] { showBag(this->widgets, group("layerBL"), BagOptions::toMakeRoom()); });

    const int first = DailyBonus::firstOfWeek(today);
    for (int k = 1; k <= DailyBonus::WEEK; ++k) {
        // Cells count from 1 within the week and rows run through the whole table: if the week
        // starts at row 8, cell 3 shows row 10.
        showDay(element("layerDay" + std::to_string(k)), k, first + k - 1);
    }
    mgr_audio.playSound("pop");
}

void DailyBonusPanel::showDay(TuiObject& cell, int label, int row) {
    cell.label("lblDay").setTextParams(label);
    const DailyBonusReward* gift = mgr_game.tables.dailyBonusData.find(row);
    cell.label("lblCount").setText(gift ? "x" + std::to_string(gift->amount) : "");
    if (gift) {
        ItemSprite& icon = sprites.newItemSprite(cell.group("layerIcon"), gift->icon);
        icon.setScale(GIFT_ICON_SCALE);
        // Rows after today are grey, today's has the claim button and earlier ones get the check
        // mark, whether or not the table has a gift for them.
        icon.grayscale = row > today;
    }
    cell.element("sprToday").isVisible = row == today;
    cell.element("btnClaim").isVisible = row == today;
    cell.element("sprCheck").isVisible = row < today;
}

void DailyBonusPanel::claim() {
    const DailyBonusReward* gift = bonus.due();
    // The panel is offered only when a gift is due; this keeps a second panel from paying it again.
    if (!gift || bonus.record().day != today) return;

    const auto batch = mgr_game.batch();
    using enum DailyBonusReward::Style;
    switch (gift->style) {
        case Gem:
            pay("gem", "caption.gem", gift->amount);
            break;
        case Coin:
            pay("coin", "caption.coin", gift->amount);
            break;
        case Item:
            // A full bag leaves before the save, so the gift stays due and the panel stays open
            // for another try.
            if (!rewards::give(*this, gift->item_id, gift->amount)) return rewards::tellBagFull(*this);
            break;
        case Other:
            return;
    }
    // Reached only after a gift has been paid, so the record never advances for one that was not.
    bonus.save();
    uninit();
}

void DailyBonusPanel::pay(std::string_view property, std::string_view caption, Amount amount) {
    mgr_game.add(property, amount);
    effects.showtip("tip.get_item", mgr_lang.getString(StringKey::forCount(std::string(caption), amount)),
                    amount);
}

bool DailyBonusPanel::uninit() {
    return closeWith(*this, {{.time = GIFT_FADE_TIME, .alpha = 0}}, [this] { refreshHub(); });
}

}  // namespace velmora
