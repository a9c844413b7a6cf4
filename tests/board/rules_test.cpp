/*
 * Checks the board's rules as plain functions on small grids, without a stage or time. Positions
 * are written as rows of text, which gridOf() and recordOf() turn into the grid and the record,
 * and results are mostly turned back into short strings for comparison. Where order is part of the
 * expected list, as for groups and hints, it is checked too.
 */
#include <gmock/gmock.h>

#include "board/bombs.h"
#include "board/gravity.h"
#include "board/hints.h"
#include "board/text_grid.h"
#include "platform/random.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

/// Each group as its size, and its centre when it has one: "4 at 2_1".
Texts groupsOf(const Rows& rows) {
    Texts texts;
    for (const auto& [category, cells, center] : findGroups(gridOf(rows))) {
        texts.push_back(std::to_string(cells.size()));
        if (center) texts.back() += fmt::format(" at {}_{}", center->x, center->y);
    }
    return texts;
}

/// Each hint as its cell and its target, and "!" for a lock: "1_1>1_2".
Texts hintsOf(const Rows& rows) {
    Texts texts;
    for (const Hint& hint : getHint(gridOf(rows), recordOf(rows))) {
        texts.push_back(fmt::format("{}_{}>{}_{}{}", hint.cell.x, hint.cell.y, hint.target().x,
                                    hint.target().y, hint.isLocked ? "!" : ""));
    }
    return texts;
}

TEST(Lines, RunsThatShareACellMakeOneGroup) {
    // Parallel lines that only touch stay apart, as "3" and "3" show. A straight run has its
    // centre in its second cell, for four tiles and for five alike, while a corner has none. In
    // the last case a blocked cell and a locked tile each break a run, and "cccC." counts only its
    // three free tiles.
    const std::vector<std::pair<Rows, Texts>> cases{
        {{"aa.", "..a"}, {}},
        {{"aaa", "aaa"}, {"3", "3"}},
        {{"aaaa"}, {"4 at 2_1"}},
        {{"a", "a", "a", "a", "a"}, {"5 at 1_2"}},
        {{"aaa", "a..", "a.."}, {"5"}},
        {{".a.", "aaa", ".a."}, {"5 at 2_2"}},
        // Another line starts between the two runs, in the order of the scan.
        {{"aaaa", "bbb."}, {"4 at 2_1", "3"}},
        {{"a.a", "aaa", "a.a", "bbb"}, {"7 at 1_2", "3"}},
        {{"aa#aa", "bbBbb", "cccC."}, {"3"}},
    };
    for (const auto& [rows, expected] : cases) {
        EXPECT_EQ(groupsOf(rows), expected) << testing::PrintToString(rows);
    }
}

TEST(Bombs, AGroupsSizeAndTheLastSwapChooseTheBomb) {
    MatchRec record = recordOf({"."});
    const auto bomb = [&record](std::size_t size, std::optional<Axis> swap) {
        // Default cells will do for the group, as only their number matters here. The record is
        // held by reference, so turning extramatch off below changes the later calls.
        return bombFor(record, {"g1", std::vector<CellPos>(size)}, swap);
    };
    EXPECT_EQ(bomb(3, Axis::Horizontal), std::nullopt);
    EXPECT_EQ(bomb(4, Axis::Horizontal), "b1");
    EXPECT_EQ(bomb(4, Axis::Vertical), "b2");
    // Without a swap, as when falling tiles form the line, four give the same bomb as after a
    // vertical one.
    EXPECT_EQ(bomb(4, std::nullopt), "b2");
    EXPECT_EQ(bomb(5, Axis::Horizontal), "b3");

    record.extramatch = false;
    EXPECT_EQ(bomb(5, Axis::Horizontal), std::nullopt);
    // With bombs off, even a bomb that already stands on the board clears nothing.
    EXPECT_THAT(blastOf(record, gridOf({"+."}), {1, 1}), IsEmpty());
}

TEST(Gravity, TilesKeepTheirOrderAndTheirLocksAndPassBlockedCells) {
    Grid grid = gridOf({"aAa_a",  //
                        "b_#b#",  //
                        "#_b##",  //
                        "_c_c_"});
    // Six tiles move: two in column 1, one in column 2, two in column 3 and one in column 5. In
    // column 1, b drops from row 2 to row 4, past the blocked row 3, and a follows to row 2.
    EXPECT_THAT(applyGravity(grid), SizeIs(6));
    EXPECT_THAT(rowsOf(grid), ElementsAre("_____",  //
                                          "a_#b#",  //
                                          "#Aa##",  //
                                          "bcbca"));
}

TEST(Hints, EveryPatternIsCompletedFromEverySide) {
    // A swap is listed once for each pattern it completes: in the first case 1_2>2_2 extends the
    // pair at 3_2 and 4_2 and also closes the gap between 2_1 and 2_3. The "!" appears when the
    // moving tile is locked, as at 2_3, or when the target is, as in "aaBa". A bomb's target is
    // its own cell.
    const std::vector<std::pair<Rows, Texts>> cases{
        {{".a..a.", "a.aa.a", ".A..a."},
         {"2_1>2_2", "2_3>2_2!", "1_2>2_2", "3_2>2_2", "2_1>2_2", "1_2>2_2", "2_3>2_2!", "5_1>5_2", "6_2>5_2",
          "5_3>5_2", "5_1>5_2", "5_3>5_2", "4_2>5_2", "6_2>5_2"}},
        {{"a..", ".a.", ".a.", "..a", ".a."}, {"1_1>2_1", "2_5>2_4", "3_4>2_4", "3_4>2_4"}},
        {{".a.", "..a", ".a.", "a..", "..."}, {"3_2>2_2"}},
        {{"a#a", ".a."}, {}},
        {{"aaBa"}, {"4_1>3_1!"}},
        // The pair's own lock is no part of the move.
        {{"Aa.a"}, {"4_1>3_1"}},
        {{".|", "+."}, {"1_2>1_2", "2_1>2_1"}},
    };
    for (const auto& [rows, expected] : cases) {
        EXPECT_EQ(hintsOf(rows), expected) << testing::PrintToString(rows);
    }
}

TEST(Hints, ListExactlyTheSwapsThatMakeALine) {
    Random random(3);
    for (int checked = 0; checked < 100;) {
        Rows rows(5, std::string(5, '.'));
        for (std::string& row : rows) {
            std::ranges::generate(row, [&] { return random.pick(std::string_view("aabbccdd#")); });
        }
        const Grid grid = gridOf(rows);
        // Boards that already hold a line are drawn again without being counted, since there any
        // swap elsewhere would seem to make one.
        if (!findGroups(grid).empty()) continue;
        ++checked;

        // Sets of two cells, because a swap is the same from either side and getHint() may list it
        // more than once.
        std::set<std::set<CellPos>> hinted;
        for (const Hint& hint : getHint(grid, recordOf(rows))) {
            hinted.insert({hint.cell, hint.target()});
        }
        std::set<std::set<CellPos>> tried;
        for (const CellPos cell : grid.cells()) {
            // Right and down are enough to meet each pair of neighbours once. At the edge the step
            // leaves the grid, and isFree() has to refuse it before at() is used.
            for (const CellPos other : {toward(cell, Direction::Right), toward(cell, Direction::Down)}) {
                if (!grid.isFree(cell) || !grid.isFree(other)) continue;
                Grid swapped = grid;
                std::swap(swapped.at(cell), swapped.at(other));
                if (!findGroups(swapped).empty()) tried.insert({cell, other});
            }
        }
        ASSERT_EQ(hinted, tried) << testing::PrintToString(rows);
    }
}

TEST(Hints, GoalsArePreferredWhenAnyMoveServesThem) {
    const auto preferred = [](const Rows& rows) {
        return preferGoals(getHint(gridOf(rows), recordOf(rows)), recordOf(rows));
    };
    // Of the hints for g3 and g2 only the second is kept. With g3 and g4 neither serves a goal,
    // and both stay rather than leaving the player with none.
    EXPECT_THAT(preferred({"cc.c", "bb.b"}), ElementsAre(testing::Field(&Hint::category, "g2")));
    EXPECT_THAT(preferred({"cc.c", "dd.d"}), SizeIs(2));
}

TEST(Locks, LevelsStayWithinBoundsAndDrawsWithinTheCount) {
    Grid grid = gridOf({"aa#_", "aBb."});
    // The amounts add up on one tile: 0 - 4 is raised to 1, 1 + 4 makes 5, and 5 + 3 is held at 6.
    for (const auto& [amount, level] : {std::pair{-4, 1}, {4, 5}, {3, 6}}) {
        EXPECT_TRUE(grid.lock({1, 1}, amount));
        EXPECT_EQ(grid.at({1, 1}).lockCount, level);
    }
    // In turn a blocked cell, a cleared one and one off the grid.
    for (const CellPos refused : {CellPos{3, 1}, {4, 1}, {5, 1}}) {
        EXPECT_FALSE(grid.lock(refused, 1));
    }

    Random random;
    // Three tiles are g1, and the locked one at 1_1 is among them, so asking for 9 or for ALL
    // yields 3.
    for (const auto& [count, drawn] : {std::pair{0, 0}, {2, 2}, {9, 3}, {Grid::ALL, 3}}) {
        EXPECT_THAT(grid.drawOfCategory("g1", count, random), SizeIs(drawn));
    }
    EXPECT_THAT(grid.drawLocked(3, random), testing::UnorderedElementsAre(CellPos{1, 1}, CellPos{2, 2}));
    EXPECT_EQ(gridOf({"##", "#a"}).drawOpenCell(random), (CellPos{2, 2}));
    EXPECT_EQ(gridOf({"##"}).drawOpenCell(random), std::nullopt);
}

}  // namespace
}  // namespace velmora
