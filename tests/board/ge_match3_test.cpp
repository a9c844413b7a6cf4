/*
 * Plays a board on a test stage through taps, drags and waits, and compares the events it reports
 * and its grid, written as text, with what is expected. start() builds the board and listen()
 * turns its events into short strings; arrange() then overwrites the settled opening with given
 * rows, so that a test begins from a known position. SeededGames adds random play and checks
 * gravity and rest through alsoListening. Cells count from 1, column first.
 */
#include "board/ge_match3.h"

#include <gmock/gmock.h>

#include "board/text_grid.h"
#include "support/test_core.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct BoardTest : testing::Test, TestCore {
    BoardTest() : TestCore({.shippedResources = true}) {}

    const SpriteDataPtr sprites = newSpriteData(core, "dat/sprite_common.jsn");
    Handle<Board> ge;
    std::vector<std::string> events;
    int rests = 0;
    // Set before start() it also hears the opening; set after arrange() it hears only what the
    // test itself sets going.
    BoardListener alsoListening;

    void listen(const BoardEvent& event) {
        if (event.phase == BoardPhase::Matched) {
            events.push_back(fmt::format("{} x{}", event.items.category, event.items.cells.size()));
        }
        if (event.phase == BoardPhase::OnSwitched) events.emplace_back("switched");
        if (event.phase == BoardPhase::ItemChanged) events.push_back("made " + event.newCategory);
        if (event.phase == BoardPhase::NoMoreMove) {
            events.emplace_back("no move");
            // The dead board gets its new tiles from this call, so a test that settles after "no
            // move" depends on it.
            event.ge.refresh();
        }
        rests += event.isRest();
        if (alsoListening) alsoListening(event);
    }

    void start(const MatchRec& record) {
        ge.remove();
        ge = stage.add<Board>(core, BoardArt{sprites}, record, [this](const auto& event) { listen(event); });
        ge->moveTo({10, 100});
        // The handle is filled before init(), since the checks in SeededGames read the board
        // through it while events arrive. The events are not emptied here and add up over several
        // starts.
        ge->init();
        ge->go();
    }

    /// A board at rest that shows the rows.
    void arrange(const Rows& rows) {
        start(recordOf(rows));
        settle();
        const Grid wanted = gridOf(rows);
        for (const CellPos cell : wanted.cells()) {
            ge->changeItem(cell, wanted.at(cell).category);
            if (wanted.isLocked(cell)) ge->lock(cell);
        }
        // Whatever the opening reported is dropped, so that events and rests count from here.
        // Nothing settles again after this, so the rows handed in should hold no line.
        events.clear();
        rests = 0;
    }

    bool reach(GameState state) {
        return waitUntil([&] { return ge->state() == state; });
    }
    void settle() { ASSERT_TRUE(reach(GAMESTATE_NORMAL)); }
    void tapCell(CellPos cell) { tap(ge->screenPosition(cell)); }
    void dragCell(CellPos from, CellPos to) { drag(ge->screenPosition(from), ge->screenPosition(to), 4); }
    Rows rows() const { return rowsOf(ge->grid()); }
};

const Rows FOUR_IN_REACH{"cdAe",  //
                         "bbcb",  //
                         "edbc",  //
                         "#ecd"};

TEST_F(BoardTest, ADragMakesALineAndFourLeaveABomb) {
    arrange(FOUR_IN_REACH);
    // The b of row 3 moves up and row 2 becomes "bbbb". The swap was vertical, so the bomb is b2
    // although the line lies flat, and it takes the second cell of the line.
    dragCell({3, 3}, {3, 2});
    ASSERT_TRUE(reach(GAMESTATE_ELIMINATING));
    EXPECT_THAT(events, ElementsAre("switched", "made b2", "g2 x4"));
    EXPECT_THAT(rows(), ElementsAre("cdAe", "_|__", "edcc", "#ecd"));

    // Three tiles fall by one row, the locked A with its lock. Column 2 stays as it is, because
    // the bomb fills the gap there.
    ASSERT_TRUE(reach(GAMESTATE_REALIGN));
    EXPECT_EQ(rows()[1], "c|Ae");
    settle();
    EXPECT_EQ(rests, 1);
    EXPECT_THAT(engine.missing.all(), IsEmpty());
}

TEST_F(BoardTest, ASwapWithoutALineGoesBackAndWearsTheLocks) {
    arrange(FOUR_IN_REACH);
    tapCell({1, 1});
    tapCell({2, 1});
    // Read before settling, as the grid shows the swap at once. At rest the pair is back and A has
    // worn down to a, and the way back reports no second "switched".
    EXPECT_EQ(rows()[0], "dcAe");
    settle();
    EXPECT_EQ(rows()[0], "cdae");
    EXPECT_THAT(events, ElementsAre("switched"));
    EXPECT_EQ(rests, 1);
    EXPECT_EQ(ge->selected(), std::nullopt);
}

TEST_F(BoardTest, ASwapThatCannotGoBackStillComesToRest) {
    arrange(FOUR_IN_REACH);
    ge->switchTiles({1, 1}, {2, 1});
    // The lock lands on one of the pair after the swap, so the swap cannot be undone. A board that
    // insisted on going back would never let settle() succeed.
    ge->lock({1, 1});
    settle();
}

TEST_F(BoardTest, TouchesSelectOnlyFreeTilesOfAStillBoard) {
    arrange(FOUR_IN_REACH);
    ge->glow({3, 3});
    ge->pause();
    tapCell({1, 1});
    EXPECT_EQ(ge->selected(), std::nullopt);
    EXPECT_TRUE(ge->glowing());

    ge->resume();
    tapCell({2, 1});
    EXPECT_FALSE(ge->glowing());
    // The locked 3_1 and the blocked 1_4 leave the selection alone. 3_2 is free but only diagonal
    // to 2_1, so it becomes the selection and nothing is swapped.
    tapCell({3, 1});
    tapCell({1, 4});
    EXPECT_EQ(ge->selected(), (CellPos{2, 1}));
    tapCell({3, 2});
    EXPECT_EQ(ge->selected(), (CellPos{3, 2}));
    // Pressing the tile that is already selected lets go of it, and no swap follows, as the empty
    // events below confirm.
    dragCell({3, 2}, {3, 3});
    EXPECT_EQ(ge->selected(), std::nullopt);
    // Column 7 lies beyond a board four wide and is taken as column 4.
    tap(ge->screenPosition({7, 3}));
    EXPECT_EQ(ge->selected(), (CellPos{4, 3}));
    EXPECT_FALSE(ge->switchTiles({3, 2}, {3, 1}));
    EXPECT_THAT(events, IsEmpty());

    // 4_4 is next to the selected 4_3, so this tap swaps the two. The drag arrives while they move
    // and is ignored, which leaves a single "switched".
    tapCell({4, 4});
    dragCell({1, 1}, {2, 1});
    EXPECT_THAT(events, ElementsAre("switched"));
}

TEST_F(BoardTest, ATappedBombSweepsPastLocksAndSetsOffOthers) {
    arrange({"abcdea",  //
             "b-A#|c",  //
             "cdeabd"});
    // The blast runs along row 2, leaves the locked A and the blocked cell standing, and reaches
    // the bomb at 5_2, which clears column 5. Tiles go one by one, hence x1, and "switched" comes
    // last.
    tapCell({2, 2});
    EXPECT_THAT(rows(), ElementsAre("abcd_a", "__A#__", "cdea_d"));
    EXPECT_THAT(events, ElementsAre("g2 x1", "g5 x1", "b2 x1", "g3 x1", "g2 x1", "b1 x1", "switched"));

    // The second bomb's chain counts from the tap, and a tile that waits its turn stays whole.
    wait(450ms);
    EXPECT_NEAR(ge->getItem({1, 2})->alpha, 0.5, 0.01);
    EXPECT_NEAR(ge->getItem({5, 1})->alpha, 0.5, 0.01);
    EXPECT_EQ(ge->getItem({5, 2})->alpha, 1);
    EXPECT_EQ(ge->getItem({5, 2})->xScale, ge->options.itemScale);
    wait(800ms);
    EXPECT_EQ(ge->state(), GAMESTATE_ELIMINATING);
    wait(100ms);
    EXPECT_EQ(ge->state(), GAMESTATE_REALIGN);
}

TEST_F(BoardTest, ABoardWithoutAMoveIsFilledAnewBeforeItRests) {
    arrange({"abcd", "cdAb", "abcd", "c#ab"});
    // Too deep for a single rest to wear away: finding no lock at the end means that the refresh
    // took the locks along with the tiles.
    ge->lock({3, 2}, 5);
    ge->switchTiles({1, 1}, {2, 1});
    settle();
    EXPECT_THAT(events, Contains("no move"));
    EXPECT_EQ(rests, 1);
    EXPECT_THAT(ge->grid().drawLocked(Grid::ALL, engine.random), IsEmpty());
    EXPECT_TRUE(ge->isBlock({2, 4}));
}

TEST_F(BoardTest, ABoardThatNoReshuffleGivesAMoveStopsOnceAndSaysSo) {
    core.cfg.errorprint = true;
    int stops = 0;
    alsoListening = [&](const BoardEvent& event) { stops += event.phase == BoardPhase::Unsettled; };
    // Two by two holds no line of three.
    start(recordOf({"..", ".."}));
    ASSERT_TRUE(waitUntil([&] { return stops > 0; }, 60s));
    wait(2s);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(std::ranges::count(events, "no move"), 10);
    EXPECT_EQ(ge->state(), GAMESTATE_NAN);
    EXPECT_TRUE(ge->isDisabled());
    EXPECT_THAT(console.str(), testing::HasSubstr("The board can never come to rest"));
}

TEST_F(BoardTest, TheSeedDecidesTheFillAndBombsCanBeOff) {
    MatchRec record = recordOf(Rows(6, "......"));
    record.extramatch = false;
    const auto opening = [&](int seed) {
        record.seed = seed;
        start(record);
        settle();
        return rows();
    };
    const Rows first = opening(8);
    EXPECT_NE(opening(9), first);
    EXPECT_EQ(opening(8), first);
    EXPECT_FALSE(ge->changeRandomBomb());
    // Covers all three openings, since start() keeps the earlier events.
    EXPECT_THAT(events, Not(Contains(testing::StartsWith("made"))));
}

TEST_F(BoardTest, ClearingInTheMiddleOfAChainLeavesNothingRunning) {
    arrange({"+bcd", "cdab", "abcd"});
    alsoListening = [](const BoardEvent& event) {
        if (event.phase == BoardPhase::Matched) event.ge.clear();
    };
    tapCell({1, 1});
    wait(2s);
    EXPECT_EQ(core.te.liveTaskCount(), 0);
    // The one child left on the stage is the board, so no effect of the broken chain outlives it.
    EXPECT_EQ(stage.numChildren(), 1);
}

/// The tiles that stand in each column, from the top.
std::vector<std::string> columnsOf(const Grid& grid) {
    std::vector<std::string> columns(grid.width());
    for (const CellPos cell : grid.cells()) {
        const Tile& tile = grid.at(cell);
        if (!tile.isBlock && !tile.isEliminated) columns[cell.x - 1] += signOf(tile);
    }
    return columns;
}

struct SeededGames : BoardTest {
    Random player{1};
    std::vector<std::string> survivors;

    // Columns are noted when the elimination ends and compared when the next state begins:
    // survivors "aC" may become "baC", but not "Ca" or "bac". New tiles may only come in above,
    // and locks must travel with their tiles.
    void checkGravity(const BoardEvent& event) {
        if (event.phase != BoardPhase::StateChanged) return;
        if (event.state == GAMESTATE_ELIMINATED) survivors = columnsOf(ge->grid());
        if (event.lastState != GAMESTATE_ELIMINATED) return;
        const auto columns = columnsOf(ge->grid());
        for (std::size_t x = 0; x < columns.size(); ++x) {
            EXPECT_THAT(columns[x], testing::EndsWith(survivors[x]));
        }
    }

    /// As the board comes to rest, which is before the locks wear.
    void checkRest(const BoardEvent& event) {
        if (!event.isRest()) return;
        EXPECT_THAT(findGroups(ge->grid()), IsEmpty());
        EXPECT_THAT(ge->getHint(), Not(IsEmpty()));
        for (const CellPos cell : ge->grid().cells()) {
            const BoardTile* sprite = ge->getItem(cell);
            if (!sprite) continue;
            EXPECT_FALSE(ge->grid().at(cell).isEliminated);
            // The sprites are checked against the grid, because a move or bomb that interrupts an
            // animation could leave the two apart.
            EXPECT_EQ(sprite->currentAniName(), ge->grid().at(cell).category);
            EXPECT_EQ(sprite->position(), sprite->rest);
            EXPECT_EQ(sprite->alpha, 1);
            EXPECT_EQ(sprite->xScale, ge->options.itemScale);
        }
    }

    void playMove() {
        ge->lockWith(player.pick(ge->options.categories), 2, player.between(1, 3));
        // Picked after the locks are added, so that the hint fits the board as it now is. A bomb's
        // hint has its own cell as target, which turns the drag into a tap.
        const Hint hint = player.pick(ge->getHint());
        dragCell(hint.cell, hint.target());
        // Items can be used while the tiles are still moving.
        runFrames(player.between(0, 60));
        if (player.between(1, 3) == 1) ge->changeRandomBomb();
        if (player.between(1, 6) == 1) ge->unlock(3);
        settle();
    }
};

TEST_F(SeededGames, AlwaysComeToRestFullAndWithoutALine) {
    alsoListening = [this](const BoardEvent& event) {
        checkGravity(event);
        checkRest(event);
    };
    const std::array shapes{Rows{"#...#", ".....", "..#..", ".....", "#...#"},
                            Rows{"......", ".#..#.", ".#....", "......", "...##.", "......"}};
    // Odd seeds play the second shape and even ones the first. The player's random numbers run on
    // from game to game, so a later game depends on those before it.
    for (int seed = 1; seed <= 24 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        MatchRec record = recordOf(shapes[seed % shapes.size()]);
        record.seed = seed;
        start(record);
        settle();
        for (int move = 0; move < 8; ++move) {
            playMove();
        }
    }
    // Proves that the games really met bombs made, a b3 set off and a dead board; otherwise the
    // checks above could pass without touching these cases.
    EXPECT_THAT(events, testing::IsSupersetOf({"made b1", "b3 x1", "no move"}));
}

}  // namespace
}  // namespace velmora
