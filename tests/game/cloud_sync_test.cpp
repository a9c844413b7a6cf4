#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/test_game.h"

namespace velmora {
namespace {

/// A player who is logged in, and a cloud whose answers the test sets.
class CloudSyncTest : public testing::Test, public TestGame {
protected:
    CloudSyncTest() {
        mgr_game.hooks.getGCPlayerID = [] { return "player"; };
        sync.link();
        web.answer = [this](const WebRequest& request) {
            if (request.url.find(CloudTransport::UPLOAD_PATH) == std::string::npos) return downloadAnswer;
            uploads.push_back(Json::parse(request.body));
            return uploadAnswer;
        };
    }

    static WebResponse copyOf(const Json& document) { return {.status = 200, .body = document.dump()}; }

    /// Runs one sync, long after the last, and tells whether it reported success.
    bool runSync() {
        bool done = false;
        clock.advance(1min);
        sync.upload([&] { done = true; });
        runFrames(3);
        EXPECT_FALSE(sync.isUploading());
        return done;
    }

    CloudSync& sync = mgr_game.sync;
    SettingsManager& settings = core.mgr_settings;
    WebResponse downloadAnswer{.status = 404};
    WebResponse uploadAnswer{.status = 200};
    std::vector<Json> uploads;
};

TEST_F(CloudSyncTest, SavesOfTheBagAndOfALandSyncOneAtATimeAndNotTooOften) {
    mgr_game.bag.addItemToBag(Bag::ANY_SLOT, "clock", 1);
    EXPECT_FALSE(sync.upload());
    runFrames(3);
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads[0]["bag"], mgr_game.getString("bag"));

    for (const auto& [pause, total] : {std::pair{10s, 1}, {21s, 2}}) {
        clock.advance(pause);
        mgr_game.buildings.setMapSettings("forest_land", {});
        runFrames(3);
        EXPECT_FALSE(sync.isUploading());
        EXPECT_EQ(uploads.size(), total);
    }
}

TEST_F(CloudSyncTest, TheCloudsGrantsGoBackUpAndOnlyAReadCopyChangesThem) {
    downloadAnswer = copyOf({{"remote_update", "gem:5|"}});
    EXPECT_TRUE(runSync());
    EXPECT_EQ(uploads.back()["remote_update"], "gem:5|");

    // The copy of the last upload, with the older grant, still lies in the temporary folder.
    settings.set("remote_update", 404);
    downloadAnswer = {.status = 404};
    EXPECT_TRUE(runSync());
    EXPECT_EQ(uploads.back()["remote_update"], 404);

    // A copy that does not decode may be a good one, damaged on its way: it is not overwritten.
    const size_t sent = uploads.size();
    downloadAnswer = {.status = 200, .body = "{junk"};
    EXPECT_FALSE(runSync());
    EXPECT_EQ(uploads.size(), sent);

    downloadAnswer = copyOf({{"coin", 1}});
    EXPECT_TRUE(runSync());
    EXPECT_FALSE(uploads.back().contains("remote_update"));
}

TEST_F(CloudSyncTest, ACopyThatIsUnreadOrAheadOnAnyDeviceIsLeftAlone) {
    const double saves = saveCount();
    // This device's own copy is ahead when the save here was lost or fell back to an older one.
    for (const WebResponse& answer : {WebResponse::failure("offline"), WebResponse{.status = 500},
                                      copyOf({{"key", "tablet"}, {"sync_ver", saves + 1}}),
                                      copyOf({{"key", settings.getKey()}, {"sync_ver", saves + 1}})}) {
        downloadAnswer = answer;
        EXPECT_FALSE(runSync());
    }
    EXPECT_TRUE(uploads.empty());
    EXPECT_EQ(saveCount(), saves) << "the next login must still find the other copy ahead";

    for (const std::string& device : {std::string("tablet"), settings.getKey()}) {
        downloadAnswer = copyOf({{"key", device}, {"sync_ver", saves}});
        EXPECT_TRUE(runSync());
    }
    // One that the login would not take either, being no save of the game, may go.
    downloadAnswer = copyOf({{"sync_ver", 1000}});
    EXPECT_TRUE(runSync());
}

TEST_F(CloudSyncTest, AFailedUploadEndsTheSyncWithoutSuccess) {
    for (const WebResponse& answer : {WebResponse::failure("offline"), WebResponse{.status = 500}}) {
        uploadAnswer = answer;
        EXPECT_FALSE(runSync());
    }
    EXPECT_EQ(uploads.size(), 2);
}

TEST_F(CloudSyncTest, LeavingSendsAtOnceAndWhatWasSavedDuringARunningSyncFollowsIt) {
    EXPECT_TRUE(runSync());
    // Well within the half minute after that upload.
    clock.advance(5s);
    mgr_game.set("coin", 13000);
    sync.upload({}, UploadMoment::Leaving);
    runFrames(3);
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_EQ(uploads.back()["coin"], 13000);

    // A suspend while a save's sync is still fetching the cloud's copy.
    sync.upload();
    mgr_game.set("coin", 14000);
    EXPECT_FALSE(sync.upload({}, UploadMoment::Leaving));
    runFrames(3);
    ASSERT_EQ(uploads.size(), 3);
    EXPECT_EQ(uploads.back()["coin"], 14000);

    // A suspend while the copy is already on its way: only what was saved after it follows.
    for (const Amount coin : {15000, 0}) {
        clock.advance(31s);
        sync.upload();
        runFrames(1);
        ASSERT_TRUE(sync.isUploading());
        const size_t sent = uploads.size();
        if (coin) mgr_game.set("coin", coin);
        EXPECT_FALSE(sync.upload({}, UploadMoment::Leaving));
        runFrames(3);
        EXPECT_FALSE(sync.isUploading());
        EXPECT_EQ(uploads.size(), coin ? sent + 1 : sent);
        if (coin) {
            EXPECT_EQ(uploads.back()["coin"], coin);
        }
    }
}

TEST_F(CloudSyncTest, NothingIsSentForAGuestOrWithoutAPlayerOrBeforeASignIn) {
    core.cfg.guest = true;
    EXPECT_FALSE(runSync());
    sync.restart();
    EXPECT_TRUE(settings.getBool("force_upload"));

    core.cfg.guest = false;
    sync.unlink();
    EXPECT_FALSE(runSync());
    sync.upload({}, UploadMoment::Leaving);
    runFrames(3);
    sync.restart();
    runFrames(3);
    EXPECT_TRUE(web.requests.empty());
    sync.link();

    core.cfg.guest = false;
    mgr_game.hooks = {};
    EXPECT_FALSE(runSync());
    EXPECT_TRUE(web.requests.empty());
}

TEST_F(CloudSyncTest, ARestartSendsTheEmptyGameAtOnceAndDropsARunningSync) {
    EXPECT_TRUE(runSync());
    downloadAnswer = copyOf({{"remote_update", "gem:5|"}});
    sync.upload();
    sync.restart();
    runFrames(3);

    EXPECT_FALSE(sync.isUploading());
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_EQ(uploads[1], (Json{{"key", settings.getKey()}, {"sync_ver", 1}}));
    settings.saveToTemp();
    EXPECT_EQ(settings.takeTemp().value(),
              (Json{{"key", settings.getKey()}, {"sync_ver", 2}, {"force_upload", true}}));
}

}  // namespace
}  // namespace velmora
