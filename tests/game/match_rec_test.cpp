/*
 * Checks how a match's settings text, with pairs split by | and lists split by #, becomes a
 * record, and how a production picks among its texts. Random picks are drawn many times and
 * gathered into sets, so the tests compare which results occur and not their order.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(MatchRecTest, EachBoardDrawsItsCategoriesAndItsSeed) {
    Random random;
    std::set<IdList> categories;
    std::set<int> seeds;
    for (int board = 0; board < 20; ++board) {
        // categories:2 takes one id from s1 and one from s2, so s3 is left out. The seed in the
        // text is passed over too: twenty boards must give twenty different seeds.
        const MatchRec match =
            getMatchRec("categories:2|s1:red#blue|s2:green|s3:spare|seed:5", random).value();
        categories.insert(match.categories);
        seeds.insert(match.seed);
    }
    EXPECT_THAT(categories, ElementsAre(IdList{"blue", "green"}, IdList{"red", "green"}));
    EXPECT_EQ(seeds.size(), 20);
}

TEST(MatchRecTest, TheTextsKeysBecomeFields) {
    Random random;
    const MatchRec match = getMatchRec(
                               "w:7|h:6|categories:1|s1:a|block:1_2#7_6|itemw:40|itemh:42|itemscale:1.25|"
                               "rounds:20|req_s1:10|extramatch:TRUE|b2:b2|collectmode:false",
                               random)
                               .value();
    EXPECT_EQ(std::tie(match.w, match.h, match.rounds), std::tuple(7, 6, 20));
    EXPECT_EQ(std::tie(match.itemWidth, match.itemHeight, match.itemScale), std::tuple(40, 42, 1.25));
    EXPECT_EQ(std::tie(match.req_s1, match.req_s2), std::tuple(10, std::nullopt));
    EXPECT_EQ(std::tie(match.extramatch, match.b2, match.collectmode), std::tuple(true, "b2", false));
    EXPECT_THAT(match.block, ElementsAre(CellPos{1, 2}, CellPos{7, 6}));

    // No count, a count without enough lists and a count too large to use: none of them gives a
    // record.
    for (const char* text : {"", "s1:a", "categories:2|s1:a", "categories:1e300|s1:a"}) {
        EXPECT_FALSE(getMatchRec(text, random)) << text;
    }
}

TEST(MatchRecTest, AProductionOffersEachOfItsBoards) {
    TestGame rig;
    const ProductionDefinition production{
        .id = "run",
        .match_game = {"w:1|categories:1|s1:a", "w:2|categories:1|s1:a", "w:3|categories:1|s1:a"}};
    // With equal chances, 30 draws miss one of three boards about once in 64,000 runs.
    std::set<int> widths;
    for (int run = 0; run < 30; ++run) {
        widths.insert(rig.mgr_game.drawMatchRec(production).value().w);
    }
    EXPECT_THAT(widths, ElementsAre(1, 2, 3));
    EXPECT_EQ(rig.mgr_game.drawMatchRec(production)->productionId, "run");
    EXPECT_FALSE(rig.mgr_game.drawMatchRec({}));
}

}  // namespace
}  // namespace velmora
