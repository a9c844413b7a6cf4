#include "game/daily_bonus.h"
#include "screens/economy/pop_dailybonus.h"
#include "shake/round_trips.h"
#include "shake/way_home.h"
#include "support/play_test.h"

namespace velmora {
namespace {

using RoundTrip = PlayTest;

// The long run is `velmora-shake --round-trips 200`.
TEST_F(RoundTrip, EveryScreenClosesBackToTheHubAndLeavesNothingBehind) {
    const RoundTrips trips = goRoundTrips(driver(), 3);
    EXPECT_EQ(growthOf(trips), "");
    EXPECT_GT(trips.baseline.objects, 0);
}

// An automatic duel ignores its quit button until it ends, and the way home must wait for that.
TEST_F(RoundTrip, TheWayHomeWaitsOutADuelThatPlaysItself) {
    open("scn_match_duel");
    ASSERT_TRUE(reaches("pop_match_duel_goal"));
    press("btnOKAuto");
    EXPECT_EQ(goHome(driver()), "");
    EXPECT_TRUE(isAtHub(driver()));
}

// A message box takes every touch: the way home must answer it, however often it pressed the buttons beneath.
TEST_F(RoundTrip, TheWayHomeAnswersAMessageBoxBeforeWhatItCovers) {
    // Eleven rewards are due, each of items, none of which fits into the bag.
    const std::map<std::string_view, Amount> done{
        {"wood_gather", 10},   {"match", 100}, {"match_victory", 3}, {"match_failed", 3},
        {"itemuse_total", 40}, {"breed", 3},   {"automat", 10},      {"rare_mushroom_total", 20},
        {"adshow", 5}};
    for (const auto& [statistic, count] : done) {
        mgr_game().achievements.sum(statistic, count);
    }
    for (int sid = 1; sid <= mgr_game().bag.capacity(); ++sid) {
        mgr_game().bag.addItemToBag(sid, "bronze_key", 1);
    }
    open("scn_achievement");
    // Down to the rows of the boards and the items, where six of them show; the way home begins while the box
    // that tells of the full bag fades in.
    driver().drag({192, 600}, {192, 0}, 500ms);
    wait(3s);
    driver().tap("btnClaim", 4);
    EXPECT_EQ(goHome(driver()), "");
}

// A panel that opens over a question takes the touches first, as the day's gift does when a question was left
// open overnight: the way home closes the panel, then answers the question.
TEST_F(RoundTrip, TheWayHomeClosesWhatOpensOverAMessageBoxFirst) {
    open("scn_map");
    app().ui.mgr_msgbox.show(MsgBoxManager::QUESTION, {.msg = "?", .onOk = [] {}, .onCancel = [] {}});
    settle();
    const Epoch now = driver().clock.now();
    // A gift is given to a player who has built something, once the server has told the time.
    mgr_game().set("sum_build", 1);
    app().core.mgr_settings.set("svr_time", now);
    mgr_game().set(DailyBonus::PROPERTY,
                   DailyBonusRecord{.lasttime = now - 2 * DailyBonus::DAY, .day = 3}.text());
    ASSERT_TRUE(DailyBonusPanel::offer(app().widgets));
    settle();
    EXPECT_EQ(goHome(driver()), "");
}

}  // namespace
}  // namespace velmora
