/*
 * Checks when a daily gift is due and what claiming it stores. The record holds the next day to
 * give and the noon of the last claim, and due() turns it into a row of the bonus table or null by
 * comparing it with the server's time. Tests set that time and the record by hand, and save() is
 * what moves the record on.
 */
#include "game/daily_bonus.h"

#include <gmock/gmock.h>

#include "core/tinyutils_text.h"
#include "support/test_game.h"

namespace velmora {
namespace {

constexpr Epoch NOON = 1'800'000'000;

class DailyBonusTest : public testing::Test, public TestGame {
protected:
    // Without a building no gift is due, so the tests start with one.
    DailyBonusTest() { mgr_game.set("sum_build", 1); }

    void at(Epoch serverTime) { core.mgr_settings.set("svr_time", serverTime); }
    // Writes the record directly, past save(), so a test can start from any day and time.
    void claimed(int day, Epoch lasttime) {
        mgr_game.set(DailyBonus::PROPERTY, DailyBonusRecord{.lasttime = lasttime, .day = day}.text());
    }

    DailyBonus bonus{mgr_game, core.mgr_settings};
};

TEST_F(DailyBonusTest, AGiftIsDueADayAfterTheLastClaimByTheServersClock) {
    const Epoch noon = tinyutils::fixDayTime(NOON);
    claimed(3, noon);
    // One second short of a full day still gives nothing, so the limit itself is the first moment
    // that counts.
    at(noon + DailyBonus::DAY - 1);
    EXPECT_EQ(bonus.due(), nullptr);
    at(noon + DailyBonus::DAY);
    EXPECT_EQ(bonus.due(), mgr_game.tables.dailyBonusData.find(3));
    at(noon + 9 * DailyBonus::DAY);  // Missed days are not lost.
    EXPECT_EQ(bonus.due(), mgr_game.tables.dailyBonusData.find(3));
}

TEST_F(DailyBonusTest, NoGiftWithoutABuildingOrTheServersClockOrARow) {
    at(NOON);
    ASSERT_NE(bonus.due(), nullptr);  // A new player's first.

    mgr_game.set("sum_build", 0);
    EXPECT_EQ(bonus.due(), nullptr);
    mgr_game.set("sum_build", 1);

    core.mgr_settings.set("svr_time", {});
    EXPECT_EQ(bonus.due(), nullptr);
    at(NOON);

    // One past the last row yields no gift: the days do not start over.
    claimed(mgr_game.tables.dailyBonusData.size() + 1, 0);
    EXPECT_EQ(bonus.due(), nullptr);
}

TEST_F(DailyBonusTest, AClaimStoresTheNextDayAndTheNoonOfTheServersDate) {
    const Epoch noon = tinyutils::fixDayTime(NOON);
    // Nine in the morning and eight in the evening share a date, so both must store the same noon.
    for (const Epoch hour : {-3, 8}) {
        claimed(7, 0);
        at(noon + hour * 3600);
        bonus.save();
        EXPECT_EQ(bonus.record().day, 8);
        EXPECT_EQ(bonus.record().lasttime, noon) << hour;
    }
    EXPECT_THAT(mgr_game.getString(DailyBonus::PROPERTY), testing::HasSubstr("day:8|"));
}

TEST_F(DailyBonusTest, ADamagedRecordReadsAsANewPlayers) {
    // The record is taken whole or not at all: day:4 without a time reads as day 1.
    for (const std::string text : {"", "day:4|", "nonsense", "lasttime:x|day:-2|"}) {
        mgr_game.set(DailyBonus::PROPERTY, text);
        EXPECT_EQ(bonus.record().day, 1) << text;
        EXPECT_EQ(bonus.record().lasttime, 0) << text;
    }
}

TEST_F(DailyBonusTest, TheWeekShownStartsAfterEverySeventhClaim) {
    // The first day equals day - (day - 1) % 7, so 14 gives 14 - 6 = 8 and 15 starts the next
    // week.
    const std::pair<int, int> cases[] = {{1, 1}, {7, 1}, {8, 8}, {14, 8}, {15, 15}};
    for (const auto& [day, first] : cases) {
        EXPECT_EQ(DailyBonus::firstOfWeek(day), first) << day;
    }
}

}  // namespace
}  // namespace velmora
