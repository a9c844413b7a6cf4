/*
 * Checks three things: that comparing two summaries of a game reports what was lost, that files
 * arriving in a folder are counted, and that such a summary can be read from a running game. The
 * comparison cases all start from someDaysIn(), alter one copy and hold it against a fresh one, so
 * no case sees another's change. The first two tests need at most a scratch folder, while the last
 * one plays through PlayTest and its driver.
 */
#include "play/sign_in_check.h"

#include <gmock/gmock.h>

#include "drive/game_state.h"
#include "support/play_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player some days in: two lands grown, a medal up, a purse and a bag.
Recognised someDaysIn() {
    return {.landLevels = {{"mushroom_land", 4}, {"forest_land", 2}},
            .medal = 3,
            .rival = 2,
            .coins = 5'000,
            .gems = 40,
            .bag = {{"mushroom_1_1", 12}, {"spore_1", 3}}};
}

struct Change {
    const char* what;
    std::function<void(Recognised&)> change;
    const char* lost;  ///< A piece of the one loss reported, or none.
};

TEST(SignInCheck, EveryLossIsToldAndNoGainIs) {
    const std::vector<Change> changes{
        {"nothing", [](Recognised&) {}, nullptr},
        {"a grant of coins and gems",
         [](Recognised& game) {
             game.coins += 100;
             game.gems += 5;
         },
         nullptr},
        {"a new item and a higher medal at its first rival",
         [](Recognised& game) {
             game.bag["goblin_chest"] = 1;
             // Medal and rival count as one rank, the medal first: medal 4 with rival 1 stands
             // above medal 3 with rival 2, although the rival's number fell.
             game.medal = 4;
             game.rival = 1;
         },
         nullptr},
        {"fewer coins", [](Recognised& game) { game.coins = 4'999; }, "coins: 5000 left, 4999 found"},
        {"fewer gems", [](Recognised& game) { game.gems = 10; }, "gems: 40 left, 10 found"},
        {"a lower land", [](Recognised& game) { game.landLevels["mushroom_land"] = 3; }, "mushroom_land"},
        {"a land gone", [](Recognised& game) { game.landLevels.erase("forest_land"); },
         "forest_land: 2 left"},
        {"a lower medal", [](Recognised& game) { game.medal = 2; }, "medal 3 rival 2 left, medal 2"},
        {"an earlier rival", [](Recognised& game) { game.rival = 1; }, "medal 3 rival 1 found"},
        {"fewer of an item", [](Recognised& game) { game.bag["spore_1"] = 2; }, "spore_1: 3 left, 2 found"},
        {"an item gone", [](Recognised& game) { game.bag.erase("mushroom_1_1"); },
         "mushroom_1_1: 12 left, 0"},
    };
    for (const Change& each : changes) {
        Recognised found = someDaysIn();
        each.change(found);
        const auto losses = lossesBetween(someDaysIn(), found);
        // ElementsAre with one matcher also fixes the number of losses, so a change that is
        // reported twice, or that drags a second loss along, fails too.
        if (each.lost) {
            EXPECT_THAT(losses, ElementsAre(HasSubstr(each.lost))) << each.what;
        } else {
            EXPECT_THAT(losses, IsEmpty()) << each.what;
        }
    }
}

TEST(SignInCheck, CountsEachCopyThatTheServerStoresOnce) {
    ScratchFolder server;
    UploadCounter uploads(server.path() / "server");
    uploads.look();  // The folder comes with the first upload.
    std::filesystem::create_directories(server.path() / "server");
    ASSERT_TRUE(replaceFile(server.path() / "server" / "app+one.jsn", "first"));
    // Looking twice at an unchanged file must count it once.
    uploads.look();
    uploads.look();
    EXPECT_EQ(uploads.count(), 1);
    // The same name with the same content is still a new copy, so the count goes from 1 to 3 with
    // the two writes. Counting names or different contents would stop at 2.
    ASSERT_TRUE(replaceFile(server.path() / "server" / "app+one.jsn", "first"));
    ASSERT_TRUE(replaceFile(server.path() / "server" / "app+two.jsn", "second"));
    uploads.look();
    EXPECT_EQ(uploads.count(), 3);
}

struct SignInCheckGame : PlayTest {};

TEST_F(SignInCheckGame, ReadsThePurseTheBagAndTheArenaAndTellsAQuestion) {
    ASSERT_TRUE(reaches("scn_mainmenu"));
    mgr_game().set("coin", 777);
    mgr_game().set("arena_medal", 2);
    mgr_game().set("arena_current", 3);
    ASSERT_TRUE(mgr_game().bag.addItemToBag(0, "mushroom_1_1", 5));
    const Recognised seen = recognise(driver());
    EXPECT_EQ(seen.coins, 777);
    // Gems and the land's level are not set above, so these are the values that the game has by
    // itself.
    EXPECT_EQ(seen.gems, 10);
    EXPECT_EQ(seen.medal, 2);
    EXPECT_EQ(seen.rival, 3);
    EXPECT_EQ(seen.bag.at("mushroom_1_1"), 5);
    EXPECT_EQ(seen.landLevels.at("mushroom_land"), 1);

    // No alert gives nullopt, while an open one gives its title and message joined by a slash,
    // without its buttons.
    EXPECT_EQ(openAlert(app().engine), std::nullopt);
    app().engine.systemUi.showAlert(
        app().core.lifetime, {.title = "Cloud", .message = "Which game?", .buttons = {"Here", "There"}});
    EXPECT_EQ(openAlert(app().engine), "Cloud / Which game?");
}

}  // namespace
}  // namespace velmora
