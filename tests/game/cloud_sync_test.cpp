/*
 * Checks how a game here is weighed against the copy in the cloud, and how a sync acts on the
 * result. CloudHistory reads revision, lineage and digest from two saves and returns a verdict,
 * while CloudSync downloads the cloud's copy, has it judged and uploads if allowed. The server is
 * a callback that keeps one body and records what is sent, and a test may replace its answers.
 * Tests advance the clock and run frames by hand, so the order of those calls decides which stage
 * of a sync they meet.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/test_game.h"

namespace velmora {
namespace {

/// A game that has begun, and copies of it as computers leave them.
class CloudHistoryTest : public testing::Test, public TestGame {
protected:
    CloudHistoryTest() {
        base["beginning_shown"] = true;
        base["coin"] = 100;
        base["cloud_rev"] = "A";
        // The digest is taken last, so it covers the coins and base reads as a game untouched
        // since revision A.
        base["cloud_digest"] = history.digestOf(base);
    }
    // Keeps the digest of base, so any other number of coins makes the copy look played since its
    // last sync. With 100 coins nothing differs from base.
    Json played(Amount coins) const {
        Json game = base;
        game["coin"] = coins;
        return game;
    }
    // Builds a copy as a sync would leave it, with its own revision and the revisions it descends
    // from. The digest is computed after the coins are set, so the copy does not look played
    // since.
    Json revision(const std::string& rev, Amount coins, std::vector<std::string> lineage) const {
        Json game = played(coins);
        game["cloud_rev"] = rev;
        game["cloud_lineage"] = lineage;
        game["cloud_digest"] = history.digestOf(game);
        return game;
    }

    const CloudHistory& history = mgr_game.sync.history();
    Json base = core.mgr_settings.whole();
};

TEST_F(CloudHistoryTest, OnlyAGameThatContinuesAnotherReplacesItWithoutAQuestion) {
    Json noGame = base;
    noGame["beginning_shown"] = false;
    Json idle = base;
    // What the clock does on its own while the hub stands open is no play.
    idle["last_suspend_time"] = 1800000000;
    idle["map_pos_x"] = 3;
    idle["mushroom_land_resource_plan"] = "src:wildmushroom_1_4|t:1800000325|";
    idle["mushroom_land"] = base["mushroom_land"].get<std::string>() + "2_4:wildmushroom_1_4#1#0#0#1#1|";
    // This land and the one in built differ in the building's state alone, 2 against 3, which must
    // not count as play.
    Json building = played(100);
    building["mushroom_land"] = "5_5:magicwood_1#2#0#10#1#1|";
    Json built = played(100);
    built["mushroom_land"] = "5_5:magicwood_1#3#0#10#1#1|";
    // Without revision and digest only the content can be compared: equal games are the Same, and
    // different ones lead to Ask.
    Json oldBuild = played(100);
    oldBuild.erase("cloud_rev");
    oldBuild.erase("cloud_digest");
    Json oldBuildPlayed = oldBuild;
    oldBuildPlayed["coin"] = 5;
    // The game here is at X, descends from P and was played from 300 to 350 coins, while the cloud
    // still holds P. Finding P in the lineage here is what permits sending.
    Json resent = revision("X", 300, {"P"});
    resent["cloud_digest"] = history.digestOf(resent);
    resent["coin"] = 350;
    Json noGameThere = revision("Z", 1, {});
    noGameThere["beginning_shown"] = false;

    // With a game on both sides, TakeCloud needs the cloud's lineage to name the revision here and
    // no play here since, as with B after A. The same B against 200 coins here gives Ask. Equal
    // content gives Same even under unrelated revisions, as with Q and R.
    const struct {
        const char* story;
        Json here;
        Json cloud;
        CloudVerdict verdict;
    } cases[] = {
        {"the cloud holds the game here", base, base, CloudVerdict::Same},
        {"played since it was sent", played(200), base, CloudVerdict::SendHere},
        {"another computer played on, this one did not", base, revision("B", 300, {"A"}),
         CloudVerdict::TakeCloud},
        {"both played on", played(200), revision("B", 300, {"A"}), CloudVerdict::Ask},
        {"the clock alone moved on here", idle, revision("B", 300, {"A"}), CloudVerdict::TakeCloud},
        {"a building finished by itself", built, building, CloudVerdict::Same},
        {"a copy sent here never arrived", resent, revision("P", 50, {}), CloudVerdict::SendHere},
        {"games with no common history", played(200), revision("Z", 300, {"Y"}), CloudVerdict::Ask},
        {"a cloud copy with no game in it", played(200), noGameThere, CloudVerdict::SendHere},
        {"no game here", noGame, revision("Z", 300, {}), CloudVerdict::TakeCloud},
        {"the same game from an earlier build", oldBuild, base, CloudVerdict::Same},
        {"two games from an earlier build", oldBuildPlayed, oldBuild, CloudVerdict::Ask},
        {"one game under two histories", revision("Q", 300, {}), revision("R", 300, {}), CloudVerdict::Same},
    };
    for (const auto& [story, here, cloud, verdict] : cases) {
        EXPECT_EQ(history.judge(here, cloud), verdict) << story;
    }
}

TEST_F(CloudHistoryTest, AGameIsToldByItsLandMedalCoinsGemsAndWhenItWasPlayed) {
    Json game = played(12345);
    game["gem"] = 7;
    game["arena_medal"] = 4;
    game["mushroom_land"] = "5_5:magicwood_3#1#0#0#1#1|4_6:lorry_2#1#0#0#1#1|";
    game["played_at"] = 1800000000;
    const GameSummary summary = history.summarize(game);
    // The land's level comes from its magicwood, here 3, and not from other buildings such as the
    // lorry.
    EXPECT_EQ(summary.landLevel, 3);
    EXPECT_EQ(summary.medal, 4);
    EXPECT_EQ(summary.coins, 12345);
    EXPECT_EQ(summary.gems, 7);
    EXPECT_EQ(summary.playedAt, 1800000000);
    // A game without played_at yields no time at all, which keeps it apart from a time of 0.
    EXPECT_EQ(history.summarize(played(1)).playedAt, std::nullopt);
}

/// A player who has signed in, and a server that keeps one copy, whose answers the test may change.
class CloudSyncTest : public testing::Test, public TestGame {
protected:
    // Hooks and server must be in place before signIn, because signing in already syncs. With
    // nothing stored the download answers 404 and the game goes up, so each test starts with one
    // upload and one tip.
    CloudSyncTest() {
        mgr_game.hooks.getGCPlayerID = [] { return "player"; };
        mgr_game.hooks.showtip = [this](const std::string& key) { tips.push_back(key); };
        web.answer = [this](const WebRequest& request) {
            if (request.url.find(CloudTransport::UPLOAD_PATH) == std::string::npos) {
                if (downloadAnswer) return *downloadAnswer;
                return stored ? WebResponse{.status = 200, .body = *stored} : WebResponse{.status = 404};
            }
            // Failed attempts are recorded too, but only a successful one becomes the cloud's
            // copy, so tests can count tries and inspect the cloud separately.
            uploads.push_back(Json::parse(request.body));
            if (uploadAnswer.succeeded()) stored = request.body;
            return uploadAnswer;
        };
        mgr_game.set("beginning_shown", true);
        sync.signIn({});
        runFrames(3);
    }

    /// Runs one sync, long after the last, and tells whether it reported success.
    bool runSync() {
        bool done = false;
        // One minute is longer than the pause kept between syncs, so a false result has another
        // cause than haste.
        clock.advance(1min);
        sync.upload([&] { done = true; });
        runFrames(3);
        // The callback refers to a local variable, so the sync must have ended before this
        // function returns.
        EXPECT_FALSE(sync.isUploading());
        return done;
    }
    /// What another computer leaves in the cloud when it takes the last copy and plays on.
    void playElsewhere(Amount coins) {
        // Needs a stored copy, since value() throws without one.
        Json copy = Json::parse(stored.value());
        copy["coin"] = coins;
        // The old revision has to enter the lineage before the next line overwrites it, or the
        // copy would name itself as its ancestor.
        copy["cloud_lineage"] = Json::array({copy["cloud_rev"]});
        copy["cloud_rev"] = "elsewhere";
        stored = copy.dump();
    }

    CloudSync& sync = mgr_game.sync;
    SettingsManager& settings = core.mgr_settings;
    std::optional<WebResponse> downloadAnswer;
    WebResponse uploadAnswer{.status = 200};
    std::optional<std::string> stored;
    std::vector<Json> uploads;
    std::vector<std::string> tips;
};

TEST_F(CloudSyncTest, SavesOfTheBagAndOfALandSyncOneAtATimeAndNotTooOften) {
    ASSERT_EQ(uploads.size(), 1) << "a sign-in with no copy in the cloud sends the game here";
    EXPECT_THAT(tips, testing::ElementsAre("tip.gamecenter_logged"));
    clock.advance(1min);
    mgr_game.bag.addItemToBag(Bag::ANY_SLOT, "clock", 1);
    // Adding to the bag has already started a sync, so a second request is turned down while that
    // one runs.
    EXPECT_FALSE(sync.upload());
    runFrames(3);
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_EQ(uploads[1]["bag"], mgr_game.getString("bag"));

    // Ten seconds after the last upload is too soon and the total stays at 2. Another 21 make 31,
    // past the half minute, and a single upload then covers both rounds of changes.
    for (const auto& [pause, total] : {std::pair{10s, 2}, {21s, 3}}) {
        clock.advance(pause);
        mgr_game.add("coin", 1);
        mgr_game.buildings.setMapSettings("forest_land", {});
        runFrames(3);
        EXPECT_FALSE(sync.isUploading());
        EXPECT_EQ(uploads.size(), total);
    }
    // Nothing played, nothing sent.
    EXPECT_FALSE(runSync());
    EXPECT_EQ(uploads.size(), 3);
}

TEST_F(CloudSyncTest, TheCloudsGrantsGoBackUpAndOnlyAReadCopyChangesThem) {
    Json copy = Json::parse(stored.value());
    // The revision stays the same, so the game here may still replace this copy. The grant has to
    // be taken over from the download first, or the upload would wipe it out.
    copy["remote_update"] = "gem:5|";
    stored = copy.dump();
    mgr_game.add("coin", 1);
    EXPECT_TRUE(runSync());
    EXPECT_EQ(uploads.back()["remote_update"], "gem:5|");

    // A copy that does not decode may be a good one, damaged on its way: it is not overwritten.
    const size_t sent = uploads.size();
    downloadAnswer = WebResponse{.status = 200, .body = "{junk"};
    mgr_game.add("coin", 1);
    EXPECT_FALSE(runSync());
    EXPECT_EQ(uploads.size(), sent);
    // The grant taken over by the earlier sync must survive the unreadable download.
    EXPECT_EQ(settings.getStr("remote_update"), "gem:5|");
    EXPECT_THAT(tips, testing::Contains("tip.cloud_kept_here"));
}

TEST_F(CloudSyncTest, AnotherComputersGameIsNeverReplacedDuringPlay) {
    // Both sides now continue the same revision, which the history answers with Ask. During play
    // that means nothing is sent, the cloud keeps its 777 coins and the player sees a tip.
    playElsewhere(777);
    mgr_game.add("coin", 1);
    EXPECT_FALSE(runSync());
    EXPECT_EQ(uploads.size(), 1);
    EXPECT_EQ(Json::parse(*stored)["coin"], 777);
    EXPECT_THAT(tips, testing::ElementsAre("tip.gamecenter_logged", "tip.cloud_kept_here"));

    // Once a run is enough.
    mgr_game.add("coin", 1);
    EXPECT_FALSE(runSync());
    EXPECT_EQ(tips.size(), 2);
}

TEST_F(CloudSyncTest, AFailedUploadEndsTheSyncWithoutSuccessAndSaysSoOnce) {
    // One answer stands for a connection that fails and the other for a server that replies with
    // an error. Both must end the sync without calling the success callback.
    for (const WebResponse& answer : {WebResponse::failure("offline"), WebResponse{.status = 500}}) {
        uploadAnswer = answer;
        mgr_game.add("coin", 1);
        EXPECT_FALSE(runSync());
    }
    // The sign-in and two failed attempts make three uploads, but the two failures share one tip.
    EXPECT_EQ(uploads.size(), 3);
    EXPECT_THAT(tips, testing::ElementsAre("tip.gamecenter_logged", "tip.cloud_kept_here"));
    // The copy that never arrived was this computer's own: the next one still goes up.
    uploadAnswer = {.status = 200};
    mgr_game.add("coin", 1);
    EXPECT_TRUE(runSync());
}

TEST_F(CloudSyncTest, LeavingSendsAtOnceAndWhatWasPlayedDuringARunningSyncFollowsIt) {
    mgr_game.add("coin", 1);
    EXPECT_TRUE(runSync());
    // Well within the half minute after that upload.
    clock.advance(5s);
    mgr_game.set("coin", 13000);
    // Leaving does not wait for the half minute, so this goes out 5 seconds after the last upload.
    sync.upload({}, UploadMoment::Leaving);
    runFrames(3);
    ASSERT_EQ(uploads.size(), 3);
    EXPECT_EQ(uploads.back()["coin"], 13000);

    // A suspend while a save's sync is still fetching the cloud's copy.
    sync.upload();
    mgr_game.set("coin", 14000);
    EXPECT_FALSE(sync.upload({}, UploadMoment::Leaving));
    runFrames(3);
    // A single upload leaves, and it carries the coins that were set after upload() was called.
    ASSERT_EQ(uploads.size(), 4);
    EXPECT_EQ(uploads.back()["coin"], 14000);

    // A suspend while the copy is already on its way: only what was played after it follows.
    for (const Amount coin : {15000, 0}) {
        clock.advance(31s);
        mgr_game.add("gem", 1);
        sync.upload();
        // One frame gets the upload out without finishing the sync, so the count taken below
        // already includes it.
        runFrames(1);
        ASSERT_TRUE(sync.isUploading());
        const size_t sent = uploads.size();
        if (coin) mgr_game.set("coin", coin);
        EXPECT_FALSE(sync.upload({}, UploadMoment::Leaving));
        runFrames(3);
        EXPECT_FALSE(sync.isUploading());
        // With 15000 coins a further upload must follow, and with nothing new the count stays the
        // same.
        EXPECT_EQ(uploads.size(), coin ? sent + 1 : sent);
        if (coin) {
            EXPECT_EQ(uploads.back()["coin"], coin);
        }
    }
}

TEST_F(CloudSyncTest, NothingIsSentForAGuestOrWithoutAPlayerOrBeforeASignIn) {
    // Counts every request and not just uploads, so even a download would fail this test.
    const size_t sent = web.requests.size();
    core.cfg.guest = true;
    mgr_game.add("coin", 1);
    EXPECT_FALSE(runSync());
    sync.restart();
    runFrames(3);
    EXPECT_EQ(web.requests.size(), sent) << "a guest's new game went up";

    core.cfg.guest = false;
    // From here the guest flag is off again, and it is the missing player that must hold back
    // saves, leaving and a new game.
    sync.unlink();
    mgr_game.add("coin", 1);
    EXPECT_FALSE(runSync());
    sync.upload({}, UploadMoment::Leaving);
    runFrames(3);
    sync.restart();
    runFrames(3);
    EXPECT_EQ(web.requests.size(), sent);
}

TEST_F(CloudSyncTest, ANewGameGoesUpAtOnceAndContinuesTheOldOne) {
    // Read before the restart, since the new game goes up under a revision of its own.
    const std::string oldRev = settings.getStr("cloud_rev");
    mgr_game.set("coin", 5000);
    sync.upload();
    sync.restart();
    runFrames(3);

    EXPECT_FALSE(sync.isUploading());
    const Json newGame = uploads.back();
    // The 5000 coins belonged to the old game and must not travel with the new one.
    EXPECT_FALSE(newGame.contains("coin"));
    EXPECT_FALSE(newGame.contains("force_upload"));
    // Naming the old revision makes the new game a continuation, so it replaces the cloud's copy
    // without a question.
    EXPECT_THAT(newGame["cloud_lineage"], testing::Contains(oldRev));
    // The login tip still being the last shows that no warning about a kept copy appeared.
    EXPECT_EQ(tips.back(), "tip.gamecenter_logged");
}

}  // namespace
}  // namespace velmora
