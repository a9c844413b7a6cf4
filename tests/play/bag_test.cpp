// The bag panel, the item details and the screens that only open directly.

#include <fmt/format.h>

#include "core/cst.h"
#include "platform/widgets/text_field.h"
#include "screens/items/pop_item_detail.h"
#include "screens/items/scn_bag2.h"
#include "support/hub_test.h"

namespace velmora {
namespace {

class BagPlay : public HubTest {
protected:
    Bag& bag() { return mgr_game().bag; }

    /// Replaces the bag's first slots: "acorn#2|clock#1".
    void hold(const std::string& slots) { mgr_game().set("bag", slots); }
    // The slots are written before the panel opens, so the panel is built from them.
    void openBagWith(const std::string& slots) {
        openHub();
        hold(slots);
        press("btnBag");
    }

    /// The filled slots: "1:acorn#2 3:clock#1".
    std::string held() {
        std::string text;
        for (const ItemRecord& slot : bag().getItemsFromBag()) {
            if (slot.isEmpty()) continue;
            // Quality is not part of the text: a slot set as "ruby_ring#1#1#4" reads back as
            // "ruby_ring#1". Tests that care about it ask the bag itself.
            text += fmt::format("{}{}:{}#{}", text.empty() ? "" : " ", slot.sid, slot.itemId, slot.amount);
        }
        return text;
    }

    /// The middle of a cell of the shown page, from 1.
    Point cell(int position) {
        // Position 1 is row 0, column 0, so its middle lies half a cell in from the grid's left
        // and top edges; position COLUMNS + 1 starts the second row. On later pages the position
        // still counts from 1 and differs from the slot id.
        const Rect grid = driver().element("layerBag").contentBounds();
        const int row = (position - 1) / BagGrid::COLUMNS;
        const int column = (position - 1) % BagGrid::COLUMNS;
        return Point{grid.x, grid.y} + Point{column + 0.5, row + 0.5} * BagGrid::CELL_SIZE;
    }
    Point at(std::string_view id) { return driver().element(id).localToContent(); }

    void drag(Point from, Point to) {
        driver().drag(from, to);
        settle();
    }
    void tapAt(Point point) {
        driver().tapAt(point);
        settle();
    }
};

// The four drags in turn: acorns 2 + 3 stack to 5 in slot 3; clock and pouch swap slots 2 and 4;
// the pouch moves on to the empty slot 12; and the acorns, dropped off the grid, stay where they
// were.
TEST_F(BagPlay, DraggingStacksSwapsAndMovesAndSortingClosesTheGaps) {
    openBagWith("acorn#2|clock#1|acorn#3|coin_pouch#1");
    drag(cell(1), cell(3));
    drag(cell(2), cell(4));
    drag(cell(2), cell(12));
    drag(cell(3), {20, 300});
    EXPECT_EQ(held(), "3:acorn#5 4:clock#1 12:coin_pouch#1");
    EXPECT_EQ(driver().elements("acorn").size(), 1U) << "the floating copy is gone";

    press("btnOrganize");
    press("btnClose");
    EXPECT_FALSE(isShown("layerBagMain"));
    // The sorted order must outlive the closed game, not just the closed panel.
    quit();
    EXPECT_EQ(held(), "1:coin_pouch#1 2:acorn#5 3:clock#1");
}

// The bag starts with 24 slots. The first two offers cost 1 and 2 gems, taking the 5 gems down to
// 2 and the bag to 26; the third costs 3 and is refused after its confirmation.
TEST_F(BagPlay, EachNewSlotCostsOneGemMoreUpToTheLimit) {
    openBagWith("");
    mgr_game().set("gem", 5);
    // Two presses reach the last page, so the third checks that paging stops there.
    for (int turn = 0; turn < 3; ++turn) {
        press("btnRight");
    }
    EXPECT_EQ(textOf("lblPage"), "3/3");
    for (int offer = 0; offer < 3; ++offer) {
        press("btnAddSpace");
        press("btnOk");
    }
    EXPECT_TRUE(sawTip("tip.no_enough_gem"));
    EXPECT_EQ(bag().capacity(), 26);
    EXPECT_EQ(mgr_game().getInt("gem"), 2);
    EXPECT_EQ(driver().elements("sprLocked").size(), 9U);

    // Setting the capacity straight to the limit of 48 spares buying the slots. Here the refusal
    // comes before a confirmation is shown, hence no btnOk.
    mgr_game().set("bag_capacity", 48);
    press("btnRight");
    press("btnRight");
    press("btnAddSpace");
    EXPECT_TRUE(sawTip("tip.cannot_extend_bag"));
    EXPECT_FALSE(isShown("btnOk"));
}

TEST_F(BagPlay, UsingAndDiscardingTakeOneUnitAtATime) {
    openBagWith("goblin_chest#3");
    const Amount coins = mgr_game().getInt("coin");
    press("goblin_chest");
    press("btnUse");
    EXPECT_EQ(mgr_game().getInt("coin"), coins + 2000);
    EXPECT_EQ(mgr_game().getInt("sum_gem_total"), 10);

    // Cancelling keeps the unit. Of the two confirmed discards the second takes the last unit,
    // which must also close the details, and neither pays the coins that using a chest does.
    press("btnRemove");
    press("btnCancel");
    EXPECT_EQ(held(), "1:goblin_chest#2");
    for (int unit = 0; unit < 2; ++unit) {
        press("btnRemove");
        press("btnOk");
    }
    EXPECT_EQ(scenes().overlayName(), "");
    EXPECT_FALSE(isShown("goblin_chest"));
    EXPECT_EQ(held(), "");
    EXPECT_EQ(mgr_game().getInt("coin"), coins + 2000);
}

TEST_F(BagPlay, UseGivesNothingWhenNoUnitLeavesTheBag) {
    openBagWith("coin_pouch#2");
    const Amount coins = mgr_game().getInt("coin");
    press("coin_pouch");
    // The bag changes behind the open details, so the pouch they show is no longer there to be
    // taken. Paying before removing the unit would hand out coins for nothing.
    hold("acorn#1");
    press("btnUse");
    EXPECT_EQ(mgr_game().getInt("coin"), coins);
    EXPECT_EQ(held(), "1:acorn#1");
}

TEST_F(BagPlay, TheDetailsOpenAboveABagThatLiesOnTheStage) {
    openHub();
    hold("coin_pouch#1");
    // The bag hangs on the stage here instead of in a scene. Details opened beneath it could not
    // be tapped, and the pouch would stay in the bag.
    showBag(app().widgets, app().engine.display.stage(), BagOptions::toMakeRoom());
    settle();
    press("coin_pouch");
    press("btnUse");
    EXPECT_EQ(held(), "");
}

TEST_F(BagPlay, OnlyAllowedItemsCanBePickedAndOnlyAnAcceptedOneCloses) {
    openHub();
    hold("clock#1|mushroom_1_1#1|mushroom_1_2#1|mushroom_1_3#1");
    std::vector<int> picked;
    bool closed = false;
    // Slot 1 fails the style filter and slot 2 is blocked, so the callback hears of slots 3 and 4
    // alone. The field no_such_field does not shut out the mushrooms. Returning false for slot 3
    // keeps the bag open; returning true for slot 4 closes it.
    showBag(app().widgets, *scenes().current(),
            {.filter = {{"style", "mushroom"}, {"no_such_field", 1}},
             .block = {"mushroom_1_1"},
             .onSelected =
                 [&](const BagSelection& slot) {
                     picked.push_back(slot.sid);
                     return slot.itemId == "mushroom_1_3";
                 },
             .closeAfterSelected = true,
             .onClose = [&] { closed = true; }});
    settle();
    for (int position = 1; position <= 4; ++position) {
        // Checked before each tap, so an early close is pinned to the position that caused it.
        EXPECT_FALSE(closed);
        tapAt(cell(position));
    }
    EXPECT_EQ(picked, (std::vector{3, 4}));
    EXPECT_TRUE(closed);
}

TEST_F(BagPlay, DescriptionsAndCaptionsReadCleanly) {
    mgr_game().set("coin", 42);
    mgr_game().set("item_button", "bagId:7|");
    // A dotted name reads one key of a table property, and an unknown name becomes empty text. In
    // "100%%coin%, 5%" the first sign and the last one pair with no name and stay as written.
    const std::map<std::string, std::string> cases{{"%coin% and %coin%", "42 and 42"},
                                                   {"slot %item_button.bagId%", "slot 7"},
                                                   {"[%undeclared%]", "[]"},
                                                   {"100%%coin%, 5%", "100%42, 5%"}};
    for (const auto& [written, shown] : cases) {
        EXPECT_EQ(fillDescription(Services(app().widgets), written), shown);
    }
    EXPECT_EQ(mgr_game().getItemCaption("lantern", 1), "Lantern");
}

TEST_F(BagPlay, TheMainGameKeepsEquipmentAndDishes) {
    // The slots are set before the restart, so the lantern and the pie must come back from the
    // saved game; the acorn then takes the first free slot, 3.
    hold("lantern#1|acorn_pie#2");
    quit();
    bag().addItemToBag(Bag::ANY_SLOT, "acorn", 1);
    EXPECT_EQ(held(), "1:lantern#1 2:acorn_pie#2 3:acorn#1");
}

TEST_F(BagPlay, ThePlainBagSceneKeepsItsPageAndSellsNothing) {
    open("scn_bag");
    press("btnRight");
    press("btnRight");
    // Pressing the button must leave the capacity at its starting 24, whereas the hub's panel
    // would offer a slot for gems.
    press("btnAddSpace");
    EXPECT_EQ(bag().capacity(), 24);
    press("btnQuit");
    EXPECT_TRUE(reaches("scn_map"));
    open("scn_bag");
    EXPECT_EQ(textOf("lblPage"), "3/3");
}

TEST_F(BagPlay, EquipmentIsWornSwappedAndTakenOffWithTheLanternHint) {
    openHub();
    hold("copper_ring#1|ruby_ring#1#1#4|lantern#1");
    mgr_game().tutorial.setTutorialStep(5);
    scenes().go("scn_bag2", {}, EquipmentSceneParams{.showHint = true});
    settle();
    // The hand points at the lantern's page, so it goes when the page is turned and comes back
    // with it.
    press("btnRight");
    EXPECT_FALSE(isShown("layerHand"));
    press("btnLeft");
    EXPECT_TRUE(isShown("layerHand"));

    // The head panel refuses a ring. The ring panel takes the copper one, then the ruby one, which
    // sends the copper ring back to slot 2. Dropping the worn ruby ring on that filled slot
    // changes nothing.
    drag(cell(1), at("pnlHead"));
    drag(cell(1), at("pnlRing"));
    drag(cell(2), at("pnlRing"));
    drag(at("pnlRing"), cell(2));
    EXPECT_EQ(held(), "2:copper_ring#1 3:lantern#1");
    // An empty slot does take the ring off, and its quality of 4 must survive being worn.
    drag(at("pnlRing"), cell(8));
    EXPECT_EQ(bag().getItemDataByBagId(8)->quality, 4);
    EXPECT_FALSE(mgr_game().equipment.getEquipedItem("ring"));

    // Wearing the lantern is what step 5 of the tutorial waits for, so the step becomes 6 and the
    // hint moves from the hand to the back button.
    drag(cell(3), at("pnlShield"));
    EXPECT_TRUE(isShown("layerBackHint") && !isShown("layerHand"));
    EXPECT_EQ(mgr_game().tutorial.getCurrentTutorialStep().step, 6);

    // The lantern is worn at this point, so discarding it has to clear the equipment panel, not a
    // bag slot.
    press("lantern");
    press("btnRemove");
    press("btnOk");
    EXPECT_TRUE(reaches("scn_bag2"));
    EXPECT_FALSE(isShown("lantern"));
    EXPECT_EQ(held(), "2:copper_ring#1 8:ruby_ring#1");
    press("btnBack");
    EXPECT_TRUE(reaches("scn_map"));
}

TEST_F(BagPlay, ADishIsMadeOfWhatWasChosenAndOutlivesTheGame) {
    open("pop_cook");
    hold("mushroom_1_1#1|mushroom_1_2#1|acorn#1|clock#1");
    EXPECT_FALSE(isEnabled("btnCreate"));
    // The acorn and the first mushroom are chosen, then the acorn is given back by pressing it and
    // the second mushroom takes its place.
    for (const int position : {3, 1}) {
        press("btnAdd");
        tapAt(cell(position));
    }
    press("acorn");
    press("btnAdd");
    // A chosen ingredient stays in the bag until the cooking starts: the first mushroom swaps
    // places with the clock here, and cooking must still take it from slot 4. That leaves the
    // clock in slot 1 and the acorn in slot 3.
    drag(cell(1), cell(4));
    tapAt(cell(2));
    press("btnCreate");
    EXPECT_TRUE(sawTip("tip.new_recipe_found"));
    EXPECT_FALSE(isEnabled("btnClose") || isEnabled("btnClaim"));
    EXPECT_EQ(held(), "1:clock#1 3:acorn#1");

    quit();
    open("pop_cook");
    // Adds lanterns until the bag refuses one, so the finished dish has nowhere to go.
    while (bag().addItemToBag(Bag::ANY_SLOT, "lantern", 1)) {
    }
    press("btnClaim");
    EXPECT_TRUE(sawTip("tip.bag_full"));
    hold("");
    // Pressing the dish itself claims it too. The yield is one or two units, hence the pattern,
    // and cooked_item is emptied so that the dish cannot be claimed again.
    press("mushroom_soup");
    EXPECT_THAT(held(), testing::MatchesRegex("1:mushroom_soup#[12]"));
    EXPECT_EQ(mgr_game().getString("cooked_item"), "");
    press("btnRecipe");
    EXPECT_EQ(textOf("lblName"), "Mushroom Soup");
}

TEST_F(BagPlay, AMixWithoutARecipeBurns) {
    open("pop_cook");
    press("btnAdd");
    press("acorn");
    press("btnCreate");
    // The claim is possible once the cooking time is over; afterwards the panel must be ready for
    // new ingredients.
    wait(cst::COOK_SPEND_TIME);
    press("btnClaim");
    EXPECT_GT(bag().getItemAmount("crap_food"), 0);
    EXPECT_TRUE(isShown("btnAdd"));
}

TEST_F(BagPlay, TheModelViewerRemembersItsEditsUntilTheGameEnds) {
    const auto model = [this] { return dynamic_cast<TextField&>(driver().element("txtModel")).text(); };
    open("scn_mushrooms");
    press("btnPrevItem");
    // The index picks the part in the order of the model text: 1 is the head, 7 the hat.
    press("btnNext", 1);
    press("btnPrev", 7);
    press("btnPrev", 7);
    const std::string edited =
        "head:head_2|body:body_1|arm:arm_1|leg:leg_1|cape:cape_1|shoulder:shoulder_1|hat:blank";
    EXPECT_EQ(model(), edited);
    // Leaving the item and coming back must show the edited model, not the one from the tables.
    press("btnNextItem");
    EXPECT_THAT(model(), testing::EndsWith("shoulder:shoulder_2|hat:hat_2"));
    press("btnPrevItem");
    EXPECT_EQ(model(), edited);

    quit();
    EXPECT_EQ(mgr_game().tables.itemsData.at("mushroom_1_1").model.at("hat"), "hat_1");
}

TEST_F(BagPlay, TheModelViewersBackButtonStandsClearOfItsPanelOnAShortScreen) {
    options.app.screenPixels = {640, 960};
    open("scn_mushrooms");
    // The panel's first child is measured instead of the whole group, whose bounds take in its
    // other children as well.
    const DisplayObject& panel = *dynamic_cast<Group&>(driver().element("pnl")).children().front();
    const Rect overlap = driver().element("btnQuit").contentBounds().intersected(panel.contentBounds());
    EXPECT_TRUE(overlap.isEmpty()) << overlap.width << " by " << overlap.height;
    press("btnQuit");
    EXPECT_TRUE(reaches("scn_mainmenu"));
}

}  // namespace
}  // namespace velmora
