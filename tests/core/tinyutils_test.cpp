/*
 * Checks the small helpers for time texts, geometry and lists, with values chosen at the borders
 * where rounding, touching edges or positions out of range decide the result. Most of them are
 * plain functions; the list object is the exception, as it works on a vector that its creator
 * still holds.
 */
#include "core/tinyutils.h"

#include <gmock/gmock.h>

namespace velmora::tinyutils {
namespace {

using testing::ElementsAre;

TEST(TimeText, LeavesOutEmptyPartsAndNegativeTimes) {
    // 3725 is 3600 + 2 * 60 + 5. Parts that are zero are left out and fractions dropped, so less
    // than a second gives an empty text. Only the day is followed by a blank.
    const std::map<double, std::string> cases{
        {3725, "1h2m5s"}, {90061, "1d 1h1m1s"}, {86400, "1d "}, {60.9, "1m"}, {0.5, ""},
        {-1, ""},         {-90061, ""}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(getTimeStringBySec(seconds), text) << seconds;
    }
    EXPECT_EQ(getTimeStringBySec(61, {.minute = "分", .second = "秒"}), "1分1秒");
}

TEST(TimeText, EveryMomentOfADayHasTheSameNoon) {
    const Epoch midnight = toEpoch({.year = 2024, .month = 7, .day = 9});
    const Epoch noon = midnight + Epoch{12} * 3600;
    EXPECT_EQ(fixDayTime(midnight), noon);
    // 86399 is the last second of the day; one second before midnight already belongs to the day
    // before.
    EXPECT_EQ(fixDayTime(midnight + 86399), noon);
    EXPECT_EQ(fixDayTime(midnight - 1), noon - 86400);
}

TEST(Geometry, RectanglesHitWhenTheyCrossTouchOrNest) {
    // rectTrans takes the centre, so this rectangle runs from -50, -5 to 50, 5. The first check
    // crosses it without either one having a corner inside the other.
    const Rect wide = rectTrans(0, 0, 100, 10);
    EXPECT_TRUE(checkRectHitRect(wide, rectTrans(0, 0, 10, 100)));
    EXPECT_TRUE(checkRectHitRect(wide, {50, 5, 1, 1}));
    EXPECT_TRUE(checkRectHitRect({0, 0, 1, 1}, wide));
    // The lower edge lies at 5: a rectangle starting there touches, one at 5.1 does not.
    EXPECT_FALSE(checkRectHitRect(wide, {0, 5.1, 1, 1}));
    EXPECT_FALSE(checkRectHitRect(wide, {-52, 0, 1, 1}));
    EXPECT_EQ(strToRect("-50, -5,100,10,note"), wide);
    EXPECT_FALSE(strToRect("1,x,3,4,5"));
}

TEST(Geometry, TriangleTakesItsEdgesAndRoundsDown) {
    const auto holds = [](Point p) { return isInTriangle(p, {0, 0}, {10.7, 0}, {0, 10}); };
    EXPECT_TRUE(holds({5, 5}));
    // Rounded down this is 5, 5, which lies on the slanted edge; unrounded it would be outside.
    EXPECT_TRUE(holds({5.9, 5.9}));
    EXPECT_FALSE(holds({6, 5}));
    // Rounding goes down to -1. Cutting off the fraction would give 0, which is on the edge and
    // inside.
    EXPECT_FALSE(holds({-0.1, 3}));
}

TEST(Geometry, StepsAndAngles) {
    EXPECT_EQ(getTransPos(5, 5, "up_right"), (Point{6, 4}));
    EXPECT_EQ(getTransPos(5, 5, "down_left"), (Point{4, 6}));
    EXPECT_EQ(getTransPos(5, 5, "nowhere"), (Point{5, 5}));
    // The angle comes from the slope alone, -2 / -2 = 1, so opposite directions give the same
    // result; atan2 would return -135.
    EXPECT_DOUBLE_EQ(getAngle(0, 0, -2, -2), 45);
    EXPECT_DOUBLE_EQ(getAngle(0, 0, 0, -2), -90);
}

TEST(Lists, CompareWithoutCountingAndConvert) {
    using Values = std::vector<Value>;
    // The sizes must match and each value of the first must occur in the second, but repeats are
    // not counted.
    EXPECT_TRUE(compareTable(Values{1, 1}, Values{1, 2}));
    EXPECT_FALSE(compareTable(Values{1}, Values{1, 2}));
    EXPECT_FALSE(isInTable(Values{1}, "1"));
    EXPECT_TRUE(enumString(1, "0,1"));
    EXPECT_THAT(listconver2num({"2.5", "x", 3, true}), ElementsAre(2.5, 0, 3, 0));
    EXPECT_EQ(list2Str({"a", 2, false}, "#"), "a#2#false");
}

TEST(Lists, ListObjectSharesItsDataAndIgnoresPositionsOutside) {
    const auto handed = std::make_shared<std::vector<int>>(std::vector{7, 8, 9});
    auto list = newList(handed);
    // Positions run from 1 to 3 here, so -1 and 4 change nothing.
    list.remove(-1);
    list.remove(4);
    list.remove(list.indexOf(8));
    EXPECT_FALSE(list.addUnique(9));
    EXPECT_TRUE(list.addUnique(1));
    EXPECT_THAT(*handed, ElementsAre(7, 9, 1));
    EXPECT_EQ(list.value(3), 1);
    EXPECT_EQ(list.value(0), std::nullopt);

    Random random(1);
    list.randomSort(random);
    // The order depends on the generator, so only the content is compared.
    EXPECT_THAT(*handed, testing::UnorderedElementsAre(7, 9, 1));

    list.clear();
    list.add(2);
    // clear() empties the shared vector and then parts from it, so the 2 added afterwards does not
    // reach handed.
    EXPECT_TRUE(handed->empty());
}

}  // namespace
}  // namespace velmora::tinyutils
