/*
 * Runs settings uploads and downloads against a real loopback server, and checks the upload
 * throttle against the requests a test core records. serve() has to come before upload() or
 * download(), because it creates both the server and the transport aimed at its address. Those two
 * helpers start an asynchronous request and wait for its callback to fill a local optional, so a
 * test can treat the exchange as one plain call. The temporary settings file is the shared state:
 * uploads send it and a successful download replaces it.
 */
#include "core/cloud_transport.h"

#include <gmock/gmock.h>

#include "core/build_settings.h"
#include "support/loopback_server.h"
#include "support/test_core.h"

namespace velmora {
namespace {

using testing::HasSubstr;

/// The transport against a real server that gives one reply to everything.
class CloudTest : public testing::Test, public TestPlatform {
protected:
    CloudTest() : TestPlatform({.realNetwork = true}) { replaceFile(copy(), "local"); }

    // Replaces the previous server and transport, so the list of recorded requests starts empty
    // again. The server goes first because the transport needs its address.
    void serve(const ServerReply& reply) {
        server.emplace([reply](const WebRequest&) { return reply; });
        cloud.emplace(engine, server->address());
    }

    UploadResult upload() {
        std::optional<UploadResult> result;
        // The gcid holds an ampersand, a space and a non-ASCII character to exercise the URL
        // encoding. The final argument forces the upload past the throttle.
        cloud->uploadSettings(
            lifetime, "7", "a&b 菇", [&](const UploadResult& ended) { result = ended; }, true);
        waitUntil([&] { return result.has_value(); });
        return result.value();
    }

    DownloadResult download() {
        std::optional<DownloadResult> result;
        cloud->downloadSettings(lifetime, "7", "a&b",
                                [&](DownloadResult ended, const WebResponse&) { result = ended; });
        waitUntil([&] { return result.has_value(); });
        return result.value();
    }

    Path copy() const { return directories().temporary / "settings.jsn"; }

    std::optional<LoopbackServer> server;
    std::optional<CloudTransport> cloud;
};

TEST_F(CloudTest, UploadPostsTheTemporaryCopy) {
    serve({200, "thanks"});
    EXPECT_TRUE(upload().stored);
    WebRequest seen = server->requests().at(0);
    EXPECT_EQ(seen.method, WebMethod::Post);
    // The ampersand becomes %26, the space %20, and the last character its three UTF-8 bytes.
    EXPECT_EQ(seen.url, "/cloud/sync.php?appid=7&gcid=a%26b%20%E8%8F%87");
    EXPECT_EQ(seen.body, "local");
    EXPECT_EQ(seen.headers["Content-Type"], "application/json");
    EXPECT_EQ(seen.headers["filename"], "settings.jsn");
    EXPECT_THAT(console.str(), testing::StartsWith("Upload started\nUploading... bytes transferred \t"));
    EXPECT_THAT(console.str(), testing::EndsWith("\t5\nUpload ended...\nStatus:\t200\nResponse:\tthanks\n"));
}

TEST_F(CloudTest, UploadHasABodyOnlyWhenItWasAnswered) {
    serve({500, "sorry"});
    const UploadResult refused = upload();
    EXPECT_EQ(refused.body, "sorry");
    EXPECT_FALSE(refused.stored);

    // Both ways of breaking off after two bytes, closing and stalling, must yield no body at all
    // rather than the partial "th".
    for (const bool stall : {false, true}) {
        serve({.body = "thanks", .cutAfter = 2, .stall = stall});
        EXPECT_EQ(upload().body, std::nullopt) << stall;
    }
    EXPECT_THAT(console.str(), HasSubstr("Network Error.\n"));
}

TEST_F(CloudTest, DownloadTellsNoCopyFromCouldNotAskAndKeepsTheFileThen) {
    const std::tuple<ServerReply, DownloadResult> cases[] = {
        {{404, "none"}, DownloadResult::NoCopy},
        {{500, "error page"}, DownloadResult::Failed},
        {{.body = "remote", .cutAfter = 2}, DownloadResult::Failed},
        {{.body = "remote", .cutAfter = 2, .stall = true}, DownloadResult::Failed},
        {{200, "remote"}, DownloadResult::Saved},
    };
    // The Saved case has to stay last: it overwrites the copy, and a failing case after it would
    // find "remote" where "local" is expected.
    for (const auto& [reply, result] : cases) {
        serve(reply);
        engine.systemUi.setActivityIndicator(true);
        EXPECT_EQ(download(), result) << reply.status;
        EXPECT_EQ(readFile(copy()), result == DownloadResult::Saved ? "remote" : "local");
        EXPECT_EQ(engine.systemUi.isActivityIndicatorShown(), result == DownloadResult::Saved);
    }
    const std::string password = percentEncode(build_settings::DOWNLOAD_PASSWORD);
    EXPECT_EQ(server->requests().at(0).url, "/cloud/get.php?pswd=" + password + "&appid=7&gcid=a%26b");

    // With the server gone nothing answers at the old address, which covers the failure where no
    // reply comes at all.
    server.reset();
    EXPECT_EQ(download(), DownloadResult::Failed);
    EXPECT_THAT(console.str(), testing::Not(HasSubstr("pswd")));
}

TEST(CloudThrottle, HoldsUnforcedUploadsForThirtySeconds) {
    TestCore rig;
    rig.core.mgr_settings.saveToTemp();
    int calls = 0;
    const auto uploadAfter = [&](Millis pause, bool force = false, const char* gcid = "p") {
        rig.clock.advance(pause);
        return rig.core.cloud.uploadSettings(
            rig.lifetime, "7", gcid, [&](const UploadResult&) { ++calls; }, force);
    };
    // The forced upload at 11 s restarts the window, so the attempt 29 s later is held. One second
    // on, the empty gcid is refused even when forced, and the next upload goes out exactly 30 s
    // after the forced one, so refused attempts do not restart the window. Four are accepted in
    // all, matching the callback and request counts.
    EXPECT_TRUE(uploadAfter(0s));
    EXPECT_FALSE(uploadAfter(10s));
    EXPECT_TRUE(uploadAfter(1s, true));
    EXPECT_FALSE(uploadAfter(29s));
    EXPECT_FALSE(uploadAfter(1s, true, ""));
    EXPECT_TRUE(uploadAfter(0s));
    EXPECT_TRUE(uploadAfter(-1h)) << "the clock was set back";
    EXPECT_FALSE(rig.core.cloud.downloadSettings(rig.lifetime, "", "p"));
    rig.runFrames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(rig.web.requests.size(), 4U);
}

TEST_F(CloudTest, UploadOutlivesItsOwnerButItsCallbackDoesNot) {
    serve({200, "thanks"});
    // The child lifetime is a temporary that ends with this statement, before the reply is
    // handled. The request must still reach the server while the callback stays silent.
    cloud->uploadSettings(lifetime.child(), "7", "p", [](const UploadResult&) { FAIL(); });
    ASSERT_TRUE(waitUntil([&] { return !engine.web.isBusy(); }));
    EXPECT_EQ(server->requests().size(), 1U);
}

}  // namespace
}  // namespace velmora
