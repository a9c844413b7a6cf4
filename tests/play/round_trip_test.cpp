#include "shake/round_trips.h"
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

}  // namespace
}  // namespace velmora
