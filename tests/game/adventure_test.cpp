/*
 * Checks what an adventure remembers: opened chests, values of map cells, monsters on the map and
 * quests. Each store is a string property of mgr_game with # between fields and | between entries,
 * so the tests read the raw text, or plant a damaged one, besides calling the methods. Quests also
 * touch the bag and the coins, since accepting may give an item and handing in takes items and
 * pays a reward.
 */
#include <gmock/gmock.h>

#include "support/adventure_fixtures.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Outcome = Quests::Outcome;

// Style 1 ends in a separator, which must not yield an empty monster. Style 3 has neither monsters
// nor a boss.
constexpr const char* DISTRIBUTIONS = R"({
    "1": {"monsters": "slime|beetle|"}, "2": {"monsters": "slime", "boss": "king"}, "3": {}})";

class AdventureTest : public testing::Test, public TestGame {
protected:
    AdventureTest()
        : TestGame(Fixtures{{"dat/quest.jsn", QUESTS}, {"dat/map_distribution.jsn", DISTRIBUTIONS}}) {}

    MapRecords& records = mgr_game.mapRecords;
    MapMonsters& monsters = mgr_game.mapMonsters;
    Quests& quests = mgr_game.quests;
    Bag& bag = mgr_game.bag;

    std::string stored(std::string_view property) const { return mgr_game.getString(property); }
};

TEST_F(AdventureTest, AChestIsStoredOnce) {
    records.setChest({"cave", 1, 2, 30});
    records.setChest({"cave", 1, 2, 30});
    // The stored entry for 30 begins with the text of the one for 3, so entries must be compared
    // whole.
    EXPECT_FALSE(records.checkChest({"cave", 1, 2, 3}));
    records.setChest({"cave", 1, 2, 3});
    EXPECT_TRUE(records.checkChest({"cave", 1, 2, 3}));
    EXPECT_EQ(stored("chest_history"), "cave#1#2#30|cave#1#2#3");
}

TEST_F(AdventureTest, ACellKeepsOneValue) {
    // The map names and cells are chosen as prefixes of one another: "cave" and "cave2", column 2
    // and 23. A search by text alone would mix them up.
    records.setMapRecord("cave", {1, 23}, "12");
    records.setMapRecord("cave2", {1, 2}, "shut");
    EXPECT_EQ(stored("map_record"), "cave#1#23#12|cave2#1#2#shut");
    records.setMapRecord("cave2", {1, 2}, "open");
    EXPECT_EQ(records.getMapRecord("cave", {1, 23}), Value(12));
    EXPECT_EQ(records.getMapRecord("cave2", {1, 2}), Value("open"));
    EXPECT_TRUE(records.getMapRecord("cave", {1, 2}).isNone());

    records.clearMapRecord("cave");
    // Clearing leaves a separator at the end and setting does not, so readers must accept both
    // forms.
    EXPECT_EQ(stored("map_record"), "cave2#1#2#open|");
}

TEST_F(AdventureTest, MapMonstersDieAndRiseButNotUnderThePlayer) {
    // The fields are map, monster, level, dead flag, x and y. Entries with too few or too many
    // fields, and the empty one, are gone after the next write.
    mgr_game.set("map_monster_stack", "short#1|cave#bat#2#1#3#4|a#b#c#d#e#f#g||pit#rat#1#1#3#9");
    // The bat in this cell is dead but still holds its place, so nothing can be added there.
    EXPECT_FALSE(monsters.addToMapMonsterStack("cave", "slime", 1, {3, 4}));
    EXPECT_TRUE(monsters.addToMapMonsterStack("cave", "slime", 7, {5, 4}));
    EXPECT_EQ(stored("map_monster_stack"), "cave#bat#2#1#3#4|pit#rat#1#1#3#9|cave#slime#7#0#5#4");
    EXPECT_TRUE(monsters.checkMapMonsterListExists("cave", std::vector<CellPos>{{1, 1}, {5, 4}}));
    EXPECT_FALSE(monsters.checkMapMonsterListExists("pit", std::vector<CellPos>{{1, 1}, {5, 4}}));

    monsters.modifyMapMonsterState("cave", {5, 4}, true);
    EXPECT_EQ(monsters.getMapMonsterStack().back(), (MapMonster{"cave", "slime", 7, true, {5, 4}}));
    mgr_game.set("map_pos_x", 3);
    mgr_game.set("map_pos_y", 4);
    // The player stands on 3,4, where the dead bat lies, so the bat is removed instead of revived.
    // The rat and the slime lie elsewhere and go from 1 back to 0.
    monsters.rebornMonsters();
    EXPECT_EQ(stored("map_monster_stack"), "pit#rat#1#0#3#9|cave#slime#7#0#5#4|");
    monsters.clearMapMonsterState("cave");
    EXPECT_EQ(stored("map_monster_stack"), "pit#rat#1#0#3#9|");
}

TEST_F(AdventureTest, AFullMonsterStackForgetsItsOldest) {
    for (int x = 1; x <= 51; ++x) {
        monsters.addToMapMonsterStack("cave", "bat", 1, {x, 1});
    }
    const auto& stack = monsters.getMapMonsterStack();
    ASSERT_EQ(stack.size(), 50);
    // The 51st monster pushes out the one at x = 1.
    EXPECT_EQ(stack.front().cell.x, 2);
    EXPECT_EQ(stack.back().cell.x, 51);
}

TEST_F(AdventureTest, AStyleGivesItsBossOrAnyOfItsMonsters) {
    std::set<std::string> drawn;
    for (int draw = 0; draw < 30; ++draw) {
        // If draws are even, 30 of them miss one of the two monsters with a chance of about 2 in a
        // billion.
        drawn.insert(monsters.getMapMonsterFromStyle(1).value());
    }
    EXPECT_THAT(drawn, ElementsAre("beetle", "slime"));
    EXPECT_EQ(monsters.getMapMonsterFromStyle(2), "king");
    EXPECT_FALSE(monsters.getMapMonsterFromStyle(3));
    EXPECT_FALSE(monsters.getMapMonsterFromStyle(4));
}

TEST_F(AdventureTest, AQuestIsTakenWorkedAtAndHandedIn) {
    EXPECT_EQ(quests.stateOf("sequel", "guide"), QuestState::Locked);
    // Only the guide gives this quest out, while it is handed in to the goblin.
    EXPECT_EQ(quests.accept("hunt", "goblin"), Outcome::Refused);
    EXPECT_EQ(quests.getCurrentQuestByNpcId("guide"), "hunt");
    ASSERT_EQ(quests.accept("hunt", "guide"), Outcome::Done);
    EXPECT_EQ(quests.accept("hunt", "guide"), Outcome::Refused);
    EXPECT_EQ(stored("quests_current"), "hunt#0#0");
    EXPECT_EQ(item2Str(*bag.getItemDataByBagId(1)), "bronze_key#1#1#2#3");

    // The third slime is stored but shown as 2 of 2, and the snail is no target of the quest.
    for (const char* victim : {"slime", "slime", "slime", "snail"}) {
        quests.modifyQuestByMonsterKilled(victim);
    }
    bag.addItemToBag(2, "acorn", 1);
    const QuestStatus status = *quests.getQuestStatus("hunt", "goblin");
    EXPECT_EQ(stored("quests_current"), "hunt#3#0");
    EXPECT_EQ(status.monster_target, (QuestStatus::Targets{{"slime", {2, 2}}, {"beetle", {0, 1}}}));
    // Progress is counted over single targets: 2 slimes and 1 acorn, out of 2 slimes, 1 beetle and
    // 3 acorns, make 3 / 6.
    EXPECT_EQ(status.percent, 0.5);
    EXPECT_EQ(quests.handIn("hunt", "goblin"), Outcome::Refused);

    quests.modifyQuestByMonsterKilled("beetle");
    bag.addItemToBag(3, "acorn", 3);
    // The quest is complete by now, but to the guide, who does not take it back, it is still in
    // progress.
    EXPECT_EQ(quests.stateOf("hunt", "guide"), QuestState::InProgress);
    const Amount coins = mgr_game.getInt("coin");
    const double saves = saveCount();
    ASSERT_EQ(quests.handIn("hunt", "goblin"), Outcome::Done);
    // Taking the acorns, paying the reward and closing the quest cost one save together.
    EXPECT_EQ(saveCount(), saves + 1);
    EXPECT_EQ(bag.getItemAmount("acorn"), 1);
    EXPECT_EQ(bag.getItemAmount("feather"), 2);
    EXPECT_EQ(mgr_game.getInt("coin"), coins + 40);
    EXPECT_EQ(stored("quests_current"), "");
    EXPECT_EQ(quests.stateOf("hunt", "guide"), QuestState::None);
    EXPECT_EQ(quests.getCurrentQuestByNpcId("guide"), "sequel");
}

TEST_F(AdventureTest, AFullBagLeavesAQuestAsItWas) {
    // The quest takes 3 of these 5 acorns, so the stack stays and frees no slot for the reward.
    bag.addItemToBag(1, "acorn", 5);
    fillBag(bag);
    EXPECT_EQ(quests.accept("hunt", "guide"), Outcome::BagFull);
    EXPECT_FALSE(quests.isQuestAccepted("hunt"));

    mgr_game.set("quests_current", "hunt#2#1");
    EXPECT_EQ(quests.handIn("hunt", "goblin"), Outcome::BagFull);
    EXPECT_EQ(quests.stateOf("hunt", "goblin"), QuestState::Ready);
}

TEST_F(AdventureTest, ABattleQuestStaysOnlyOnceItsBattleIsWon) {
    mgr_game.set("quests_current", "hunt#1#0|");
    quests.accept("war", "goblin");
    quests.modifyQuestByMonsterKilled("slime");
    EXPECT_EQ(stored("quests_current"), "hunt#2#0|war#");
    // Asking for the state has a side effect: a battle quest whose battle is not won is dropped
    // from the list and can be taken again.
    EXPECT_EQ(quests.stateOf("war", "goblin"), QuestState::Takeable);
    EXPECT_EQ(stored("quests_current"), "hunt#2#0");

    quests.accept("war", "goblin");
    quests.finishBattleByQuestId("war");
    EXPECT_EQ(quests.getQuestStatus("war", "guide")->percent, 1);
    mgr_game.set("quests_finished", "old");
    EXPECT_EQ(quests.handIn("war", "guide"), Outcome::Done);
    EXPECT_EQ(stored("quests_current"), "hunt#2#0|");
    EXPECT_EQ(stored("quests_finished"), "old|war");
}

TEST_F(AdventureTest, DamagedQuestEntriesCountAsNothingDone) {
    // Missing, unreadable and negative counts read as 0. The next kill therefore gives 1 and
    // writes a usable entry, whatever stood there before.
    for (const char* text : {"hunt", "|#|hunt#x|", "hunt#-5#", " |gone#1|hunt#-1e300"}) {
        mgr_game.set("quests_current", text);
        EXPECT_EQ(quests.getQuestStatus("hunt", "goblin")->percent, 0) << text;
        quests.modifyQuestByMonsterKilled("beetle");
        EXPECT_EQ(quests.getQuestStatus("hunt", "goblin")->monster_target.at("beetle").current, 1) << text;
    }
}

}  // namespace
}  // namespace velmora
