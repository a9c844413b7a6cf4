/*
 * Checks the upgrade page and the production card against small building, production and string
 * tables. The tests change the bag or the mills on the map, then build a new page or card and read
 * its labels, rows and buttons. Much of what is shown is derived from several records: prices come
 * from the next level, rewards are added up over the levels, and durations are shortened by other
 * buildings.
 */
#include <gmock/gmock.h>

#include "support/test_widgets.h"
#include "widgets/obj_itemicon.h"
#include "widgets/production_card.h"
#include "widgets/upgrade_page.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The huts form a chain through upgraded_building. A level's price is in the record of the next
// one, so the page of hut_1 shows the 1500 coins and 90 seconds of hut_2. The chain ends at hut_3
// because absent_4 has no record. A finished mill takes 60 seconds off what a hut produces.
constexpr const char* BUILDINGS = R"({
  "hut_1": {"id": "hut_1", "built_reward": "coin:100|mushroom_max:5", "state_1_mapcell": "layer1:101",
            "upgraded_building": "hut_2", "upgrade_conditions": "mill_1:2",
            "upgrade_items": "acorn:2|feather:1|clock:1"},
  "hut_2": {"id": "hut_2", "built_reward": "coin:200", "state_1_mapcell": "layer1:102",
            "upgraded_building": "hut_3", "build_cost": "coin:1500|gem:3|duration:90"},
  "hut_3": {"id": "hut_3", "built_reward": "coin:300|gem:1", "state_1_mapcell": "layer1:103",
            "upgraded_building": "absent_4", "build_cost": "gem:20|duration:60",
            "build_effect": "coins:0.5|coinsmax:60"},
  "mill_1": {"id": "mill_1", "build_effect": "hut_produceduration:-60"}})";
constexpr const char* PRODUCTIONS = R"({
  "sell": {"material": "style:mushroom|amount:20|icon:icon_mushroom", "duration": 100,
           "product": "style:coin|amount:1200|icon:icon_coin",
           "ui_config": "icon:icon_deliver|button:caption.deliver|caption:caption.coin"},
  "halt": {"material": "", "product": "", "duration": 0}})";
constexpr const char* BUILDING_STRINGS = R"({"build.hut_1.desc": "One", "build.hut_2.desc": "Two",
                                    "build.hut_3.desc": "Three", "build.mill_1.name": "Mill"})";

class BuildingPagesTest : public testing::Test, public TestWidgets {
protected:
    BuildingPagesTest()
        : TestWidgets({{"dat/map_building.jsn", BUILDINGS},
                       {"dat/production.jsn", PRODUCTIONS},
                       {"lang/lang_en.jsn", BUILDING_STRINGS}}) {}

    // Loads a further page onto the same stage at each call. The tests call it again after
    // changing the bag or the mills, so that the page is filled from the new state.
    TuiObject& open(const std::string& buildId) {
        TuiObject& page = ui.mgr_tui.load(stage, "ui_build_upgrade.tui");
        setupBuildDetailTui(widgets, page, {.buildId = buildId});
        return page;
    }

    /// The list's texts, with a "+" after those that have their check mark.
    static std::vector<std::string> rows(TuiObject& page) {
        std::vector<std::string> texts;
        page.forEach([&texts](DisplayObject& object) {
            if (object.id == "lblText") texts.push_back(dynamic_cast<TuiText&>(object).getText());
            // The mark is added to the last text collected, so forEach has to reach a row's
            // lblText before its sprCheck. A visible check mark ahead of the first text would find
            // the list empty.
            if (object.id == "sprCheck" && object.isVisible) texts.back() += "+";
        });
        return texts;
    }

    // Puts two mills on the current map, the number that the upgrade of hut_1 asks for, so that a
    // test can vary how many of them are finished.
    void setMills(CellState first, CellState second) {
        mgr_game.buildings.setMapSettings(mgr_game.getString("map"),
                                          {{"1_1", {"mill_1", first}}, {"2_1", {"mill_1", second}}});
    }

    ProductionCard card(const char* production, const char* buildId) {
        return createProductionTui(widgets, stage, production, buildId, {});
    }
};

TEST_F(BuildingPagesTest, AnUpgradeNeedsEveryBuildingAndItemButNotYetItsPrice) {
    // The next level costs 1500 coins, yet the button has to become enabled with none: the price
    // is not among the conditions that the page checks.
    mgr_game.set("coin", 0);
    // One of each leaves the acorns one short of the two needed, while both mills already count.
    // The acorn added below is then the sole difference between a disabled and an enabled button.
    for (const char* item : {"acorn", "feather", "clock"})
        mgr_game.bag.addItemToBag(Bag::ANY_SLOT, item, 1);
    setMills(MAPCELLSTATE_IDLE, MAPCELLSTATE_IDLE);
    EXPECT_FALSE(open("hut_1").button("btnUpgrade").getEnabled());

    mgr_game.bag.addItemToBag(Bag::ANY_SLOT, "acorn", 1);
    TuiObject& ready = open("hut_1");
    EXPECT_TRUE(ready.button("btnUpgrade").getEnabled());
    EXPECT_EQ(rows(ready).back(), "Mill x 2+");

    // A mill still being built does not count, so the row loses its check mark and the button is
    // disabled again, although the items are all there.
    setMills(MAPCELLSTATE_IDLE, MAPCELLSTATE_BUILDING);
    TuiObject& waiting = open("hut_1");
    EXPECT_FALSE(waiting.button("btnUpgrade").getEnabled());
    EXPECT_EQ(rows(waiting).back(), "Mill x 2");
}

TEST_F(BuildingPagesTest, ShowsTheNextLevelWithItsPriceTimeAndItems) {
    TuiObject& page = open("hut_1");
    EXPECT_EQ(page.label("lblCurrentLevel").getText(), "Lv 1");
    EXPECT_EQ(page.label("lblUpgradedLevel").getText(), "Lv 2");
    EXPECT_EQ(dynamic_cast<MapCellLayer&>(page.group("layerUpgraded").child(0)).sprite->currentAniName(),
              "magicwood_2");
    EXPECT_EQ(page.label("lblUpgradeCost").getText(), "1,500");
    EXPECT_EQ(page.label("lblUpgradeDuration").getText(), "1m30s");
    std::vector<double> centres;
    for (const DisplayObject* item : page.group("layerUpgradeItems").children()) {
        centres.push_back(dynamic_cast<const ItemIcon&>(*item).icon->localToContent().x);
    }
    // Three icons stand 46 units apart, with the middle one at x = 0, so the row is centred.
    EXPECT_THAT(centres, ElementsAre(-46, 0, 46));

    TuiObject& paidInGems = open("hut_2");
    EXPECT_EQ(paidInGems.label("lblUpgradeCost").getText(), "20");
    // Comparing textures shows that the price icon has changed to the gem, as hut_3 is paid for in
    // gems and not in coins.
    EXPECT_EQ(
        dynamic_cast<Image&>(paidInGems.group("layerPrice").group("layerIcon").child(0)).picture().texture,
        core.mgr_res.picture("images/icon_gem2.png").texture);
}

TEST_F(BuildingPagesTest, TheTopLevelListsEarningsAndAllRewardsAndOffersNothing) {
    TuiObject& page = open("hut_3");
    // Rewards are added up over the whole chain: 100 + 200 + 300 gives 600 coins, the gem comes
    // from hut_3 and the mushroom storage from hut_1.
    EXPECT_THAT(rows(page), ElementsAre("Three", "Coins: 0.5 a minute, up to 60", "Coins +600", "Gem +1",
                                        "Mushroom storage +5", "Fully upgraded!"));
    EXPECT_FALSE(page.button("btnUpgrade").isVisible);
    EXPECT_EQ(page.element("layerCurrent").localToContent().x, 0);
    // A building without a record still gets a page, but without an upgrade button.
    EXPECT_FALSE(open("unknown_1").button("btnUpgrade").isVisible);
}

TEST_F(BuildingPagesTest, ACardShowsTheTradeAndTheTimeThatItWillReallyTake) {
    const ProductionCard sale = card("sell", "hut_2");
    EXPECT_EQ(sale.layout->button("btnProduct").label("lblCaption").getText(), "Deliver");
    EXPECT_EQ(sale.mIcon->imageName(), "icon_mushroom");
    EXPECT_EQ(sale.layout->label("lblProductAmount").getText(), "1,200");
    EXPECT_EQ(sale.layout->label("lblCD").getText(), "1m40s");

    // One finished mill cuts the sale from 100 to 40 seconds. The mill's own card keeps 1m40s,
    // since the effect is named for huts. With two finished mills 100 - 120 would be negative, and
    // the card shows 0s.
    setMills(MAPCELLSTATE_IDLE, MAPCELLSTATE_BUILDING);
    EXPECT_EQ(card("sell", "hut_2").layout->label("lblCD").getText(), "40s");
    EXPECT_EQ(card("sell", "mill_1").layout->label("lblCD").getText(), "1m40s");
    setMills(MAPCELLSTATE_IDLE, MAPCELLSTATE_IDLE);
    EXPECT_EQ(card("sell", "hut_2").layout->label("lblCD").getText(), "0s");

    // An empty material and an unknown production both give a card without the icon, and neither
    // is reported as missing.
    EXPECT_FALSE(card("halt", "hut_2").mIcon);
    EXPECT_FALSE(card("absent", "hut_2").pIcon);
    EXPECT_THAT(engine.missing.all(), IsEmpty());
}

}  // namespace
}  // namespace velmora
