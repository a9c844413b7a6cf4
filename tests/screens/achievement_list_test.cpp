/*
 * Checks which achievements the list shows as progress is made: those whose predecessor is
 * completed, in the order of their "sort" numbers, and also one whose predecessor is not in the
 * table, which is reported on the console.
 */
#include <gmock/gmock.h>

#include "screens/economy/scn_achievement.h"
#include "support/test_game.h"

namespace velmora {
namespace {

TEST(AchievementsInSight, FollowCompletedOnesInOrderAndListOneThatFollowsAnUnknownOne) {
    TestGame rig(Fixtures{{"dat/achievement.jsn", R"({
        "first": {"monitor": "sum_build", "max": 1, "prev_achi": "", "sort": 3},
        "second": {"monitor": "sum_build", "max": 5, "prev_achi": "first", "sort": 2},
        "third": {"monitor": "sum_build", "max": 9, "prev_achi": "second", "sort": 1},
        "stray": {"monitor": "sum_water", "max": 1, "prev_achi": "gone", "sort": 4}})"}});
    rig.core.cfg.errorprint = true;
    // Works the list out anew at each call, so the same lambda shows the state before and after
    // the progress below.
    const auto listed = [&rig] {
        std::vector<std::string> ids;
        for (const AchievementEntry& entry : achievementsInSight(rig.mgr_game.tables.achievementData,
                                                                 rig.mgr_game.achievements, rig.core.log)) {
            ids.push_back(entry.achievement.id);
        }
        return ids;
    };
    EXPECT_THAT(listed(), testing::ElementsAre("first", "stray"));
    EXPECT_THAT(rig.console.str(), testing::HasSubstr("gone"));

    // One building reaches the first achievement's maximum of 1, which lets in the second. Its
    // sort number 2 puts it ahead of the first with 3, while the third waits until the second has
    // its 5.
    rig.mgr_game.sum("build");
    EXPECT_THAT(listed(), testing::ElementsAre("second", "first", "stray"));
}

}  // namespace
}  // namespace velmora
