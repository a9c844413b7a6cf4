/*
 * Plays the achievement screen from the hub and checks which links of a chain it shows, what a
 * claim pays and whether the rows fit their text. Progress is made by raising statistics before
 * the screen is opened, and results are read from the labels as well as from the game's own state.
 * Paid claims are recorded by achievement id in the achievement_reward table, so the payment test
 * checks that record together with the bag and the gem count.
 */
#include <fmt/format.h>

#include "support/hub_test.h"
#include "support/label_fit.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct AchievementPlay : HubTest {
    void openFromTheHub() {
        openHub();
        press("btnAchievement");
        ASSERT_TRUE(reaches("scn_achievement"));
    }
    // An element without text yields an empty string, so an index here matches the same index in
    // elements(id).
    std::vector<std::string> texts(std::string_view id) {
        std::vector<std::string> found;
        for (DisplayObject* element : driver().elements(id)) {
            found.push_back(element->describe().text.value_or(""));
        }
        return found;
    }
    int claimButtons() { return static_cast<int>(driver().elements("btnClaim").size()); }
    Amount held(std::string_view id) { return mgr_game().bag.getItemAmount(id); }
    Value claimOf(const std::string& id) { return mgr_game().properties.getTable("achievement_reward")[id]; }
    void repeat(std::string_view statistic, int times) {
        for (int time = 0; time < times; ++time) {
            mgr_game().sum(statistic);
        }
    }
};

TEST_F(AchievementPlay, AChainShowsEachLinkOnceTheOneBeforeIsDone) {
    repeat("water", 20);
    openFromTheHub();
    EXPECT_THAT(texts("lblName"), Not(Contains("Full Basket")));
    EXPECT_EQ(claimButtons(), 0);
    EXPECT_EQ(texts("lblCaption").at(2), "40%");  // After Forager and First Harvests, Drip Drop at 20 of 50.
    press("btnQuit");
    ASSERT_TRUE(reaches("scn_map"));

    // Twelve gathers finish Forager, and Full Basket then starts at 12%, not at zero: the gathers
    // that finished one link count towards the next. The caption between the two percentages
    // belongs to Forager's claim button.
    repeat("wildmushroom_gather", 12);
    openFromTheHub();
    const std::vector<std::string> names = texts("lblName");
    ASSERT_GE(names.size(), 2U);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 2), ElementsAre("Forager", "Full Basket"));
    const std::vector<std::string> captions = texts("lblCaption");
    ASSERT_GE(captions.size(), 3U);
    EXPECT_THAT(std::vector(captions.begin(), captions.begin() + 3), ElementsAre("100%", "Claim", "12%"));
}

TEST_F(AchievementPlay, ARewardIsPaidOnceAndOneThatDoesNotFitTheBagWaits) {
    repeat("wildmushroom_gather", 10);  // Forager: a gem.
    repeat("wood_gather", 10);          // First Harvests: a coin pouch.
    // A key in every slot leaves no room for the pouch, while the gem is a plain number outside
    // the slots and can still be paid.
    for (int sid = 1; sid <= mgr_game().bag.capacity(); ++sid) {
        mgr_game().bag.addItemToBag(sid, "bronze_key", 1);
    }
    const Amount gems = mgr_game().getInt("gem");
    openFromTheHub();
    ASSERT_EQ(claimButtons(), 2);

    // Indexes of press() count from 1, so this is the second row, First Harvests. A refusal must
    // leave the record unset, or the pouch could not be claimed later.
    press("btnClaim", 2);
    EXPECT_EQ(textOf("lblMsg"), "Your bag is full. Make some room first.");
    press("btnOk");
    EXPECT_EQ(held("coin_pouch"), 0);
    EXPECT_TRUE(claimOf("wood_1").isNone());
    EXPECT_EQ(claimButtons(), 2);

    press("btnClaim", 1);
    EXPECT_TRUE(sawTip("tip.get_item"));
    EXPECT_THAT(texts("lblCaption"), Contains("You got Gem ×1"));
    EXPECT_EQ(mgr_game().getInt("gem"), gems + 1);
    EXPECT_EQ(claimButtons(), 1);

    mgr_game().bag.removeItemByBagId(1);
    press("btnClaim");
    EXPECT_EQ(held("coin_pouch"), 1);
    EXPECT_EQ(claimButtons(), 0);
    press("btnQuit");
    ASSERT_TRUE(reaches("scn_map"));

    quit();
    EXPECT_EQ(claimOf("wild_1"), Value(1));
    EXPECT_EQ(claimOf("wood_1"), Value(1));
    EXPECT_EQ(mgr_game().getInt("gem"), gems + 1);
    openFromTheHub();
    EXPECT_EQ(claimButtons(), 0);
    // A paid reward still shows what it was, and that it is paid.
    EXPECT_EQ(texts("lblAmount").at(0), "×1");
    EXPECT_EQ(driver().elements("sprClaimed").size(), 2U);
}

TEST_F(AchievementPlay, EveryAchievementFitsItsRowInEachLanguage) {
    for (const char* locale : {"en", "zh-CN", "zh-TW"}) {
        SCOPED_TRACE(locale);
        // The language is a start option, so the running game is closed before it changes.
        quit();
        options.device.language = locale;
        // Each goal is written as its own progress, in entries such as "id:50|" for a goal of 50,
        // so no link stays hidden behind an unfinished one.
        std::string progress;
        for (const auto& [id, achievement] : mgr_game().tables.achievementData) {
            progress += fmt::format("{}:{}|", id, achievement.max);
        }
        mgr_game().set("achievement", progress);
        mgr_game().achievements.initAchievement();
        openFromTheHub();
        EXPECT_THAT(overflowingLabels(app().engine.display.sceneRoot()), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace velmora
