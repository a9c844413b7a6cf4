/*
 * Checks the text form of item records, then the operations that read, change and write back the
 * bag and the equipment worn from it. A test seeds the bag property with text, calls Bag or
 * Equipment, and compares either the stored text or a short digest of the filled slots. Slots
 * count from 1, and the fixture's bag has twelve of them, which the expected texts rely on. Where
 * an operation must write nothing, or write just once, the save counter is compared as well.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

// Spore and clock stack, while gift and rock take a slot for each addition. Cap loses 2 of its 5
// durability with each use, and the style of wing has no equipment property to go to.
constexpr auto ITEMS = R"({
    "spore": {"style": "spore", "can_folder": true},
    "clock": {"style": "item", "can_folder": true, "match_useable": true},
    "gift": {"style": "bonus"},
    "rock": {"style": "scenery"},
    "cap": {"type": "eq", "style": "head", "properties": "durability:5|db_dec:2"},
    "helm": {"type": "eq", "style": "head"},
    "wing": {"type": "eq", "style": "back"}})";

std::string repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) {
        all += text;
    }
    return all;
}

// The fields are id, amount, durability, quality and one more number. An empty slot is still
// written out in full, so the text keeps one record per slot.
std::string emptySlots(int count) {
    return repeated("#0#1#-1#-1|", count);
}

class BagTest : public testing::Test, public TestGame {
protected:
    // A capacity of 0 still leaves twelve slots, so slot 13 is the first one out of reach.
    BagTest() : TestGame(Fixtures{{"dat/items.jsn", ITEMS}}) { mgr_game.set("bag_capacity", 0); }

    void fill(std::string_view text) { mgr_game.set("bag", text); }
    std::string stored() const { return mgr_game.getString("bag"); }

    /// "2:spore*3 " for each filled slot.
    std::string contents() const {
        std::string text;
        for (const ItemRecord& slot : bag.getItemsFromBag()) {
            if (!slot.isEmpty()) text += fmt::format("{}:{}*{} ", slot.sid, slot.itemId, slot.amount);
        }
        return text;
    }

    Bag& bag = mgr_game.bag;
    Equipment& equipment = mgr_game.equipment;
};

TEST(ItemRecordTest, AnyTextReadsWithTheDefaults) {
    // Missing or unreadable numbers become amount 0, durability 1, quality 1 and 0 for the last
    // field. Quality is held between 1 and 5, so 9 turns into 5, and the last field between 0 and
    // 99, so 120 turns into 99. Anything after the fifth field is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"a", "a#0#1#1#0"},
        {"a#1#5#9#120", "a#1#5#5#99"},
        {"a#1#2.5#0#-4", "a#1#2.5#1#0"},
        {"a#x##nan#1.5#more", "a#0#1#1#1.5"},
        {"a#1e300#1#-1e300#1", "a#99999999999999#1#1#1"},
        {" ", "#0#1#1#0"},
    };
    for (const auto& [text, rewritten] : cases) {
        EXPECT_EQ(item2Str(parseItem(text).value()), rewritten);
    }
    EXPECT_EQ(parseItem(""), std::nullopt);
    EXPECT_EQ(parseItemList("a#1||b#2|").size(), 2);
}

TEST_F(BagTest, TheTextHasARecordForEverySlotAndAnEmptiedOneKeepsItsId) {
    EXPECT_TRUE(bag.addItemToBag(2, "spore", 3));
    EXPECT_EQ(stored(), emptySlots(1) + "spore#3#1#1#1|" + emptySlots(10));
    EXPECT_TRUE(bag.removeItemByBagId(2, 3));
    EXPECT_EQ(stored(), emptySlots(1) + "spore#0#1#1#1|" + emptySlots(10));
    // The emptied slot still names spore with amount 0, and a round trip through reading and
    // saving replaces it with a plain empty slot.
    bag.saveBag(bag.getItemsFromBag());
    EXPECT_EQ(stored(), emptySlots(12));
}

TEST_F(BagTest, DamagedSlotsReadAsEmptyAndTheCapacityIsBounded) {
    // The first five slots hold an unknown item, a negative amount, no id, a blank and an amount
    // below one. The gift stands in slot 13, outside the bag until the capacity grows.
    fill("ghost#1|spore#-2|#4| |spore#0.5|clock#2|" + emptySlots(6) + "gift#1|");
    EXPECT_EQ(contents(), "6:clock*2 ");
    EXPECT_EQ(bag.getItemDataByBagId(1), ItemRecord());
    EXPECT_EQ(bag.getItemDataByBagId(13), std::nullopt);

    mgr_game.set("bag_capacity", 1e300);
    EXPECT_EQ(contents(), "6:clock*2 13:gift*1 ");
    // The huge capacity is cut to SLOT_LIMIT, and clock and gift fill two of those slots.
    EXPECT_EQ(bag.getBagFreeSpace().free, Bag::SLOT_LIMIT - 2);
    EXPECT_THAT(bag.getMatchItemsFromBag(), testing::ElementsAre(testing::Field(&ItemRecord::sid, 6)));
}

TEST_F(BagTest, AStackableItemJoinsItsStackAndAnyOtherNeedsAnEmptySlot) {
    // Slot 2 is the only empty one. Spore can join slot 3 and leave slot 2 to clock, but gift and
    // clock would both need slot 2.
    fill("gift#1||spore#2|" + repeated("rock#1|", 9));
    EXPECT_TRUE(bag.canAddItemsToBag(parseItemList("spore#1|clock#1")));
    EXPECT_FALSE(bag.canAddItemsToBag(parseItemList("gift#1|clock#1")));
    // Naming a slot asks for an empty one, so slot 3 is refused although it already holds spore.
    for (const int sid : {3, 13}) {
        EXPECT_FALSE(bag.addItemToBag(sid, "spore", 1)) << sid;
    }

    EXPECT_TRUE(bag.addItemToBag(Bag::ANY_SLOT, "spore", 3));
    EXPECT_TRUE(bag.addItemToBag(Bag::ANY_SLOT, "gift", 1));
    EXPECT_FALSE(bag.addItemToBag(Bag::ANY_SLOT, "clock", 1));
    // The bag is full by now, yet one more spore fits because it joins the stack: 2 + 3 + 1 makes
    // 6.
    EXPECT_TRUE(bag.addItemToBag(Bag::ANY_SLOT, "spore", 1));
    EXPECT_THAT(contents(), testing::StartsWith("1:gift*1 2:gift*1 3:spore*6 4:rock*1 "));
}

TEST_F(BagTest, ARefusedRemovalWritesNothing) {
    fill("spore#2|");
    const double saves = saveCount();
    // The pairs ask for more than the slot holds, a negative amount, slot 0, nothing from an empty
    // slot, and a slot past the last.
    for (const auto& [sid, n] : {std::pair{1, 3}, {1, -1}, {0, 1}, {2, 0}, {13, 1}}) {
        EXPECT_FALSE(bag.removeItemByBagId(sid, n)) << sid << ' ' << n;
    }
    EXPECT_EQ(saveCount(), saves);
}

TEST_F(BagTest, APriceIsPaidFromSeveralSlotsInOneSaveOrNotAtAll) {
    fill("spore#2|clock#1|spore#3|");
    mgr_game.set("coin", 50);
    EXPECT_EQ(bag.getItemAmount("spore"), 5);
    EXPECT_EQ(bag.getItemAmount("coin"), 50);

    const double saves = saveCount();
    // Entries with the same id count together: 30 and 30 coins exceed the 50 held, though each
    // would fit alone. A price short in one item must leave the other unpaid too, or the payment
    // below would fail.
    for (const AmountList& tooDear : {AmountList{{"coin", 10}, {"spore", 6}},
                                      {{"spore", 1}, {"coin", 51}},
                                      {{"coin", 30}, {"coin", 30}},
                                      {{"spore", 3}, {"spore", 3}},
                                      {{"coin", -5}}}) {
        EXPECT_FALSE(bag.takeAll(tooDear));
    }
    EXPECT_TRUE(bag.takeAll({{"coin", 50}, {"spore", 4}}));
    // The 4 spores come as 2 from slot 1 and 2 from slot 3, which keeps 1.
    EXPECT_EQ(contents(), "2:clock*1 3:spore*1 ");
    EXPECT_EQ(mgr_game.get("coin"), 0);
    EXPECT_EQ(saveCount(), saves + 1);
}

TEST_F(BagTest, SwitchingMergesStacksOrSwapsAndTheButtonFollows) {
    fill("spore#5|spore#3|gift#1|gift#2|");
    mgr_game.set("item_button", "itemId:gift|bagId:3|");
    bag.switchItemByBagId(1, 1);
    bag.switchItemByBagId(13, 1);
    // The first argument names the slot that receives the merged stack, so 5 and 3 make 8 in slot
    // 2 and slot 1 empties.
    bag.switchItemByBagId(2, 1);
    // Gifts do not stack, so they swap. The button follows its gift from slot 3 to 4 here, and to
    // 9 with the next call.
    bag.switchItemByBagId(3, 4);
    bag.switchItemByBagId(9, 4);
    EXPECT_EQ(contents(), "2:spore*8 3:gift*2 9:gift*1 ");
    EXPECT_EQ(mgr_game.getString("item_button"), "itemId:gift|bagId:9|");
}

TEST_F(BagTest, OrganizingMergesIntoTheLastStackAndSortsByStyle) {
    fill("spore#1#1#1#1|rock#1||clock#2|spore#4#1#3#1|gift#1|gift#1|");
    mgr_game.set("item_button", "itemId:spore|bagId:1|");
    bag.OrganizeBag();
    // The styles come out as bonus, item, spore, scenery. The spore of slot 1 joins the 4 in slot
    // 5, so the later stack's quality 3 survives, and the button that pointed at slot 1 ends at
    // slot 4.
    EXPECT_EQ(contents(), "1:gift*1 2:gift*1 3:clock*2 4:spore*5 5:rock*1 ");
    EXPECT_EQ(bag.getItemDataByBagId(4)->quality, 3);
    EXPECT_EQ(mgr_game.getString("item_button"), "itemId:spore|bagId:4|");
}

TEST_F(BagTest, EquippingPutsTheOldItemInTheFreedSlotOrElseAnother) {
    fill("|cap#1#4#2#7|helm#2#1#1#1|spore#1|wing#1|");
    // Slot 1 is empty, slot 4 holds no head item and slot 13 lies outside the bag.
    for (const int sid : {1, 4, 13}) {
        EXPECT_FALSE(equipment.equip("head", sid)) << sid;
    }
    EXPECT_FALSE(equipment.equip("back", 5)) << "no property holds that slot";

    EXPECT_TRUE(equipment.equip("head", 2));
    EXPECT_EQ(mgr_game.getString("e_head"), "cap#1#4#2#7");
    EXPECT_TRUE(equipment.equip("head", 3));
    // One of the two helms stays in slot 3, so that slot is not freed and the cap goes to the
    // empty slot 1.
    EXPECT_THAT(stored(), testing::StartsWith("cap#1#4#2#7|" + emptySlots(1) + "helm#1#"));
    EXPECT_TRUE(equipment.isEquiped("helm"));
    EXPECT_FALSE(equipment.isEquiped("cap"));

    bag.switchItemByBagId(2, 1);
    // Taking the cap frees slot 2, and the helm goes there although slot 1 is empty too.
    EXPECT_TRUE(equipment.equip("head", 2));
    EXPECT_EQ(contents(), "2:helm*1 3:helm*1 4:spore*1 5:wing*1 ");
}

TEST_F(BagTest, EquippingIsRefusedWhenTheOldItemHasNoRoom) {
    // Equipping one of two helms frees no slot, and the rocks fill the rest, so the cap would have
    // nowhere to go.
    const std::string full = "helm#2|" + repeated("rock#1|", 11);
    fill(full);
    mgr_game.set("e_head", "cap#1#5#1#1");
    EXPECT_FALSE(equipment.equip("head", 1));
    EXPECT_EQ(stored(), full);
    EXPECT_TRUE(equipment.isEquiped("cap"));
}

TEST_F(BagTest, WornEquipmentBreaks) {
    mgr_game.set("e_head", "cap#1#3#1#1");
    std::string broken;
    const auto use = [&] {
        return equipment.decEquipedDurability("head", [&](const auto& id) { broken += id; });
    };
    // Each use costs 2: durability 3 drops to 1, the second use breaks the cap and reports its id,
    // and the third finds nothing worn and returns false.
    EXPECT_TRUE(use());
    EXPECT_EQ(mgr_game.getString("e_head"), "cap#1#1#1#1");
    EXPECT_TRUE(use());
    EXPECT_FALSE(use());
    EXPECT_EQ(broken, "cap");
}

}  // namespace
}  // namespace velmora
