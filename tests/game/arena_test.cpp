/*
 * Plays the arena ladder by handing rows of the arena table to win, then calling lose or abandon,
 * and compares the stored state after each step. The fixture creates a sporeling first, because
 * losing and running away each change what becomes of it. Every test gets its own rig, so
 * properties written by one test do not reach the next.
 */
#include "game/arena.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

struct ArenaTest : testing::Test {
    TestGame rig;
    GameManager& mgr_game = rig.mgr_game;
    ArenaLadder ladder{mgr_game};

    ArenaTest() { mgr_game.sporeling.create(tinyutils::parseTable("hp:50"), {"mushroom_1_1"}); }

    const ArenaRec& rival(int id) const { return mgr_game.tables.arenaData.at(id); }
    // Returns the whole ladder state at once, so one comparison also catches a value that should
    // have stayed as it was.
    std::tuple<int, int, Amount, bool, Amount> place() const {
        return {ladder.medal(), ladder.current(), mgr_game.getInt("arena_high_medal"),
                mgr_game.getBool("arena_upgrade"), mgr_game.getInt("last_arena_state")};
    }
};

TEST_F(ArenaTest, TiersHoldTheirRivalsInOrder) {
    std::vector<int> ids;
    for (const ArenaRec* each : ladder.challenges(2))
        ids.push_back(each->id);
    EXPECT_THAT(ids, testing::ElementsAre(9, 10, 11, 12, 13, 14, 15, 16));
    EXPECT_TRUE(ladder.challenges(9).empty());
    for (const auto& [id, row] : mgr_game.tables.arenaData) {
        // A win reads the next challenge from the row's level.
        EXPECT_EQ(ladder.challenges(row.medal).at(row.level - 1)->id, id);
    }
}

TEST_F(ArenaTest, AWinStepsOnAndAMedalIsCelebratedOnce) {
    ladder.setFighting(true);
    ladder.win(rival(3));
    EXPECT_EQ(place(), std::tuple(1, 4, 1, false, 0));

    // Ids 9 to 16 form tier 2, so rival 8 closes tier 1: the medal rises from 1 to 2 and the
    // challenge restarts at 1.
    ladder.win(rival(8));
    EXPECT_EQ(place(), std::tuple(2, 1, 2, true, 0));
    EXPECT_TRUE(ladder.takeUpgrade());
    EXPECT_FALSE(ladder.takeUpgrade());
}

TEST_F(ArenaTest, TheLastRivalLeavesTheLadderWhereItIs) {
    mgr_game.set("arena_medal", 4);
    mgr_game.set("arena_current", 8);
    mgr_game.set("arena_high_medal", 4);
    ladder.setFighting(true);
    // Takes the table's size as the last rival's id, which holds while ids run from 1 without
    // gaps.
    ladder.win(rival(mgr_game.tables.arenaData.size()));
    EXPECT_EQ(place(), std::tuple(4, 8, 4, false, 0));
}

TEST_F(ArenaTest, ALossKillsTheSporelingAndRunningAwayLosesIt) {
    ladder.win(rival(12));
    ladder.takeUpgrade();
    ladder.setFighting(true);
    ladder.lose();
    // Rival 12 belongs to tier 2, so the highest medal stays at 2 while medal and challenge fall
    // back to 1.
    EXPECT_EQ(place(), std::tuple(1, 1, 2, false, 0));
    EXPECT_FALSE(mgr_game.sporeling.isSporelingAvailable());
    EXPECT_TRUE(mgr_game.sporeling.get());

    mgr_game.sporeling.setSporelingAlive(true);
    ladder.win(rival(5));
    ladder.setFighting(true);
    ladder.abandon();
    EXPECT_EQ(place(), std::tuple(1, 1, 1, false, 1));
    EXPECT_EQ(mgr_game.getString("sporeling"), "");
}

}  // namespace
}  // namespace velmora
