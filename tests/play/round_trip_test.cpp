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

}  // namespace
}  // namespace velmora
