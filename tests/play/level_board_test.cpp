/*
 * Plays small match boards through the game's own scenes and checks how they end: won, lost,
 * retried on easier terms, given up or unable to start. Tests append their rules to one shared
 * board string, open the board scene with the resulting record and let the player object make the
 * moves. The scenes that follow a win are replaced by a spy, which copies the record it is handed
 * into the fixture for the test to read. Tutorial flags, gems, bag and counters live in the game
 * manager and carry over from one board to the next within a test.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "online/online.h"
#include "play/board_player.h"
#include "screens/boards/scn_match3.h"
#include "support/play_test.h"

namespace velmora {
namespace {

// The closing bar lets a test's rules be appended as they are. A rule may repeat a key: with
// extramatch:false appended, the later value is expected to hold.
constexpr std::string_view SMALL_BOARD =
    "w:6|h:6|categories:5|s1:g5|s2:g7|s3:g8|s4:g1|s5:g2|extramatch:true|b1:b1|b2:b2|b3:b3|bg:board_6.png|"
    "offx:14|offy:14|itemw:56|itemh:56|itemscale:1.25|";

/// Takes the place of a result scene, and keeps the record that the board hands on.
class ResultSpy final : public Scene {
public:
    ResultSpy(Display& display, MatchRec& seen) : Scene(display), seen(seen) {}

private:
    // The record is copied so that it can be read whatever becomes of the scene. The parameters
    // are dereferenced unchecked, so the scene must be opened with a record.
    void create() override { seen = *params<MatchRec>(); }

    MatchRec& seen;
};

struct LevelBoard : PlayTest {
    BoardPlayer player{driver()};
    MatchRec result;

    LevelBoard() {
        for (const char* name : {"scn_match_succ", "scn_match_sporeling_succ"}) {
            // The spy writes straight into the fixture's result, so a second win in the same test
            // replaces the first record.
            scenes().define(name, [this](Group& parent) -> Scene& { return parent.add<ResultSpy>(result); });
        }
        // The game opens on the splash; the boards are played from the hub, with the guide quiet.
        open("scn_map");
        hearOut();
        setTutorialsSeen(true);
    }

    void setTutorialsSeen(bool seen) {
        mgr_game().set("match_tutorial", seen);
        mgr_game().set("bomb_tutorial", seen);
    }

    // Throws if the combined string gives no record. The fixed seed makes a board repeatable, and
    // both it and productionId serve as marks that show what a retry or a win changes and what it
    // keeps.
    MatchRec recordWith(std::string_view rules) {
        MatchRec record = mgr_game().getMatchRec(std::string(SMALL_BOARD).append(rules)).value();
        record.seed = 1;
        record.productionId = "the opener's";
        return record;
    }

    void play(const MatchRec& record) {
        scenes().go("scn_match3", {}, record);
        player.start();
    }

    // A failed assertion here leaves only this helper, and the calling test goes on.
    void lose() {
        play(recordWith("rounds:4|req_s1:40|req_s2:3"));
        player.lose();
        ASSERT_EQ(scenes().overlayName(), "pop_match_failed");
    }

    // Compares the retry with the board from lose(): 4 moves become 5 and the first goal falls
    // from 40 to 30, while the small goal of 3 stays. The seed must change, so that the same board
    // is not dealt again. Two matches are counted by now, but one failure.
    void expectEasierBoard() {
        ASSERT_TRUE(reaches("pop_match_goal"));
        const MatchRec& eased = LevelBoardScene::current(scenes())->record();
        EXPECT_EQ(textOf("lblRounds"), "in 5 moves");
        EXPECT_EQ(eased.req_s1, 30);
        EXPECT_EQ(eased.req_s2, 3);
        EXPECT_NE(eased.seed, 1);
        EXPECT_EQ(eased.productionId, "the opener's");
        EXPECT_EQ(mgr_game().getInt("sum_match"), 2);
        EXPECT_EQ(mgr_game().getInt("sum_match_failed"), 1);
    }

    /// Plays with two of the item, which is then the bar's only one.
    void playWith(const std::string& itemId, std::string_view rules = "rounds:5|req_s1:99") {
        // The bag must be filled before the board opens. Two items leave one after a use, so a
        // test can tell one use from two.
        mgr_game().bag.saveBag({{.itemId = itemId, .amount = 2}});
        play(recordWith(rules));
    }

    // Counts tiles with any lock left, so a lock that is merely lowered still counts as closed.
    int locksLeft() {
        const auto tiles = driver().state()["board"]["tiles"];
        return static_cast<int>(
            std::ranges::count_if(tiles, [](const auto& tile) { return tile["lock"] > 0; }));
    }
};

TEST_F(LevelBoard, ANewPlayerSeesEachTutorialOnceAndWins) {
    setTutorialsSeen(false);
    scenes().go("scn_match3", {}, recordWith("rounds:30|req_s1:30|req_s2:30"));
    ASSERT_TRUE(reaches("pop_match_goal"));
    EXPECT_EQ(textOf("lblValue"), "0/30");
    press("btnOK");
    ASSERT_TRUE(reaches("pop_tutorial"));
    EXPECT_TRUE(isShown("lblMatch"));
    EXPECT_EQ(player.board().state(), GAMESTATE_NAN);
    press("btnOK");
    EXPECT_TRUE(mgr_game().getBool("match_tutorial"));

    // The loop ends when no further turn comes, here because the bomb tutorial has opened. In the
    // later loop the same result means that the board is won.
    while (player.waitForTurn()) {
        player.playFor({});
    }
    EXPECT_TRUE(isShown("lblBomb"));
    press("btnOK");
    EXPECT_TRUE(mgr_game().getBool("bomb_tutorial"));
    while (player.waitForTurn()) {
        player.playFor({"g5", "g7"});
    }
    EXPECT_EQ(scenes().currentName(), "scn_match_succ");
    EXPECT_EQ(result.seed, 8);
    EXPECT_EQ(result.productionId, "the opener's");
}

TEST_F(LevelBoard, TheLastMoveCanWin) {
    play(recordWith("rounds:1|req_s1:99"));
    wait(2s);
    // The first board only measures what the opening fill collects without a move. The same seed
    // repeats that fill, so a goal three higher takes one more match. If the label read "6/99",
    // stoi would stop at the slash and give 6, and the goal would be 9.
    const int fromTheFill = std::stoi(textOf("lblValue"));

    play(recordWith(fmt::format("rounds:1|req_s1:{}", fromTheFill + 3)));
    EXPECT_EQ(textOf("lblRounds"), "1");
    EXPECT_TRUE(player.playForGoals());
    EXPECT_EQ(scenes().currentName(), "scn_match_succ");
}

TEST_F(LevelBoard, TheLastMoveIsOneMove) {
    play(recordWith("rounds:2|req_s1:99"));
    EXPECT_EQ(textOf("lblMoves"), "Moves");
    player.wasteMove();
    ASSERT_TRUE(player.waitForTurn());
    EXPECT_EQ(textOf("lblRounds"), "1");
    EXPECT_EQ(textOf("lblMoves"), "Last move");

    // Opened without play(), so that the goal popup is still up when its text is read.
    scenes().go("scn_match3", {}, recordWith("rounds:1|req_s1:99"));
    ASSERT_TRUE(reaches("pop_match_goal"));
    EXPECT_EQ(textOf("lblRounds"), "in 1 move");
}

TEST_F(LevelBoard, TestModeAsksForOneTile) {
    // Must be set before the board opens, as the goals of 99 are cut to 1 in the board's record.
    app().core.TEST_MODE = true;
    play(recordWith("rounds:9|req_s1:99|req_s2:99"));
    EXPECT_TRUE(player.playForGoals());
    EXPECT_EQ(result.req_s1, 1);
    EXPECT_EQ(result.req_s2, 1);
}

TEST_F(LevelBoard, AGemBuysAnEasierRetry) {
    mgr_game().set("gem", 0);
    lose();
    press("btnRestartGem");
    EXPECT_TRUE(sawTip("tip.no_enough_gem"));

    // The refusal leaves the failure popup open, so the same button can be pressed again once
    // there is a gem.
    mgr_game().set("gem", 1);
    press("btnRestartGem");
    expectEasierBoard();
    EXPECT_EQ(mgr_game().getInt("gem"), 0);
}

TEST_F(LevelBoard, AnAdvertEarnsAnEasierRetry) {
    mgr_game().set("gem", 1);
    lose();
    // Delivers a failed advert by hand. Closing its message must lead back to the failure popup,
    // from where the advert can be tried again.
    app().online.mgr_plugin.dispatchPlugin(
        "phase:vungle|action:showRewarded|result:false|reason:cache_first");
    wait(1s);
    press("btnOk");
    ASSERT_EQ(scenes().overlayName(), "pop_match_failed");

    press("btnRestartAD");
    settle();
    press("btnOk");
    expectEasierBoard();
    EXPECT_EQ(mgr_game().getInt("gem"), 1);
}

TEST_F(LevelBoard, GivingUpLeadsToTheMap) {
    lose();
    press("btnBack");
    EXPECT_TRUE(reaches("scn_map"));

    // The last move is still under way as the scene fades, and must not bring the failure along.
    play(recordWith("rounds:1|req_s1:99"));
    press("btnQuit");
    press("btnCancel");
    player.wasteMove();
    press("btnQuit");
    press("btnOk");
    wait(2s);
    EXPECT_EQ(scenes().currentName(), "scn_map");
    // The one failure comes from lose(); the board that was quit adds none.
    EXPECT_EQ(mgr_game().getInt("sum_match_failed"), 1);
}

TEST_F(LevelBoard, CollectModeAddsTheTilesToTheStatsAndCannotBeLost) {
    MatchRec record = recordWith("rounds:3|collectmode:true");
    record.properties = {{"str", 100}, {"spd", 7}, {"hp", 50}};
    play(record);
    EXPECT_EQ(textOf("lblSP_spd"), "7");
    EXPECT_EQ(textOf("lblSP_ord"), "0");
    while (player.waitForTurn()) {
        player.playFor({"g5"});
    }
    EXPECT_EQ(scenes().currentName(), "scn_match_sporeling_succ");
    // One match of three lifts 100 to at least 103, and tiles that fall into place may add more.
    EXPECT_GE(result.properties["str"].toInt(), 103);
    EXPECT_EQ(result.properties["spd"], 7);
    EXPECT_EQ(result.properties["hp"], 50);
    // A stat that the record lacks is shown as 0 but must not be added to it.
    EXPECT_FALSE(result.properties.contains("ord"));
}

TEST_F(LevelBoard, AClockGivesOneMoveOnceABoardHoweverOftenItIsTapped) {
    playWith("clock");
    // Two taps in a row must count as one use: 5 moves become 6, not 7, and one clock stays in the
    // bag.
    driver().tap("btnUseItem");
    press("btnUseItem");
    EXPECT_EQ(textOf("lblRounds"), "6");
    EXPECT_EQ(mgr_game().bag.getItemAmount("clock"), 1);
    EXPECT_EQ(mgr_game().getInt("sum_itemuse_total"), 1);
    EXPECT_FALSE(isShown("btnUseItem"));

    // The limit holds for one board, so the clock that is left can be used on the next.
    play(recordWith("rounds:5"));
    EXPECT_TRUE(isShown("btnUseItem"));
}

TEST_F(LevelBoard, TheMagnifierLightsAMoveForTheGoal) {
    playWith("magnifier");
    press("btnUseItem");
    const auto lit = player.board().glowing();
    ASSERT_TRUE(lit);
    // The lit cell must belong to a move that the board itself offers as a hint.
    EXPECT_THAT(player.board().getHint(), testing::Contains(testing::Field(&Hint::cell, *lit)));
    EXPECT_THAT(player.board().grid().at(*lit).category, testing::AnyOf("g5", "g7"));
}

TEST_F(LevelBoard, TheBombItemWorksOnlyWhereBombsAreOn) {
    const auto bombs = [this] {
        return std::ranges::count(player.board().getHint(), HintStyle::Bomb, &Hint::style);
    };
    playWith("bomb_button", "rounds:5|extramatch:false");
    EXPECT_TRUE(isShown("sprDenyBomb"));
    press("btnUseItem");
    EXPECT_TRUE(sawTip("tip.cannot_use_item"));
    EXPECT_EQ(mgr_game().bag.getItemAmount("bomb_button"), 2);

    playWith("bomb_button");
    // The fill may already offer bombs, so the count is compared with the one before the item was
    // used.
    const auto before = bombs();
    press("btnUseItem");
    EXPECT_EQ(bombs(), before + 1);
    EXPECT_EQ(mgr_game().bag.getItemAmount("bomb_button"), 1);
}

TEST_F(LevelBoard, KeysOpenOneThreeOrAllLocks) {
    // Six tiles are locked, so opening one leaves 5, opening three leaves 3 and opening all leaves
    // 0.
    for (const auto& [key, left] : {std::pair{"bronze_key", 5}, {"silver_key", 3}, {"golden_key", 0}}) {
        playWith(key);
        for (int x = 1; x <= 6; ++x) {
            player.board().lock({x, 1}, 2);
        }
        press("btnUseItem");
        EXPECT_EQ(locksLeft(), left) << key;
        EXPECT_EQ(mgr_game().bag.getItemAmount(key), 1);
    }
}

TEST_F(LevelBoard, ABoardThatCanNeverHaveAMoveIsLoggedAndTheMapOpens) {
    MatchRec record = recordWith("rounds:5|req_s1:9");
    // Two by two cells have no room for three in a row, so no refill can bring a move.
    record.w = 2;
    record.h = 2;
    play(record);
    EXPECT_TRUE(reaches("scn_map", 60s));
    EXPECT_THAT(console.str(), testing::HasSubstr("The board can never come to rest"));
}

TEST_F(LevelBoard, WithoutARecordItIsLoggedAndTheMapOpens) {
    scenes().go("scn_match3");
    EXPECT_TRUE(reaches("scn_map"));
    EXPECT_THAT(console.str(), testing::HasSubstr("No board to play"));
}

}  // namespace
}  // namespace velmora
