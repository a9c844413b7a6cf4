/*
 * Checks how a counted statistic moves the achievements that watch it, what the hooks are told,
 * and how progress outlasts a save, a login and a restart. The fixture has two achievements on
 * sum_build and one without a monitor, which achieve() completes directly. Progress is stored as a
 * string of id:count entries, which initAchievement reads anew.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class AchievementsTest : public testing::Test, public TestGame {
protected:
    AchievementsTest()
        : TestGame(Fixtures{{"dat/achievement.jsn", R"({
        "few": {"monitor": "sum_build", "max": 2},
        "many": {"monitor": "sum_build", "max": 4},
        "lorry": {"max": 1}})"}}) {
        mgr_game.hooks.showAchievement = [this](const std::string& id) { banners.push_back(id); };
        mgr_game.hooks.reportGCAchievement = [this](const std::string& id, double fraction) {
            reports.push_back(fmt::format("{} {}", id, fraction));
        };
    }

    std::string stored() const { return mgr_game.getString("achievement"); }

    Achievements& achievements = mgr_game.achievements;
    IdList banners;
    IdList reports;
};

TEST_F(AchievementsTest, EveryWatcherFollowsAStatisticUntilItIsComplete) {
    const double saves = saveCount();
    mgr_game.sum("build");
    EXPECT_EQ(saveCount(), saves + 1);
    mgr_game.sum("build");
    mgr_game.sum("build", 4);
    // The last sum brings the count to 6, so "many" reports 6 / 4 = 1.5, uncapped. "few" was
    // complete at 2 and gets no further report. Now both are complete and no watcher is left to
    // move.
    EXPECT_FALSE(achievements.monitorAchievement("sum_build", 9));

    EXPECT_THAT(reports, ElementsAre("few 0.5", "many 0.25", "few 1", "many 0.5", "many 1.5"));
    EXPECT_THAT(banners, ElementsAre("few", "many"));
    EXPECT_EQ(stored(), "few:2|many:6|");
    EXPECT_EQ(mgr_game.getInt("sum_build"), 6);
}

TEST_F(AchievementsTest, ADirectAchievementIsReportedOnceAndStoredWithTheNextCount) {
    achievements.achieve("lorry", 1);
    achievements.achieve("lorry", 1);
    achievements.achieve("unknown", 1);
    EXPECT_THAT(reports, ElementsAre("lorry 1"));
    EXPECT_EQ(stored(), "");

    // The stored string is still empty here, yet the unsaved "lorry" survives and is written with
    // the next count.
    achievements.initAchievement();
    mgr_game.sum("build");
    EXPECT_EQ(stored(), "few:1|lorry:1|many:1|");
}

TEST_F(AchievementsTest, CountingBeforeALoginKeepsTheStoredProgress) {
    mgr_game.set("achievement", "few:2|lorry:1|gone:3|many:junk|");
    mgr_game.set("sum_build", 2);
    mgr_game.sum("build");
    // The unknown "gone" is dropped, the unreadable "many" takes the new count of 3, and the
    // completed "few" stays at 2 without a second banner.
    EXPECT_EQ(stored(), "few:2|lorry:1|many:3|");
    EXPECT_TRUE(banners.empty());
}

TEST_F(AchievementsTest, ALoginTakesOverAnAdoptedCopysProgress) {
    mgr_game.sum("build", 2);
    mgr_game.set("achievement", "few:1|many:1e300|");
    achievements.initAchievement();
    // The count of 2 had completed "few", but the adopted text says 1 and wins.
    EXPECT_FALSE(achievements.standing("few").completed);
    EXPECT_TRUE(achievements.standing("many").completed);
}

TEST_F(AchievementsTest, ARestartForgetsTheProgress) {
    achievements.achieve("lorry", 1);
    mgr_game.sum("build", 3);
    mgr_game.sync.restart();
    achievements.initAchievement();
    mgr_game.sum("build");
    EXPECT_EQ(stored(), "few:1|many:1|");
}

}  // namespace
}  // namespace velmora
