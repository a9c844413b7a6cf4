/*
 * Exercises the server that keeps players' saved progress in a folder, mostly by handing requests
 * straight to its handler and reading the status and body. Copies are uploaded through one address
 * and fetched with a password through another, and the tests check how they are kept apart, what
 * is refused and what a lost folder gives. The last test runs a whole trip: one phone uploads over
 * real HTTP and another downloads the same copy without a network.
 */
#include "online/builtin_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/build_settings.h"
#include "support/loopback_server.h"
#include "support/test_core.h"

namespace velmora {
namespace {

class BuiltinServerTest : public testing::Test {
protected:
    WebResponse post(std::string url, std::string body = "") const {
        return server.handle({.method = WebMethod::Post, .url = std::move(url), .body = std::move(body)});
    }
    WebResponse store(const std::string& ids, std::string body) const {
        return post("/cloud/sync.php?" + ids, std::move(body));
    }
    // The password is percent-encoded so that characters with a meaning in a query reach the
    // server unchanged.
    WebResponse fetch(const std::string& ids) const {
        return post(
            fmt::format("/cloud/get.php?pswd={}&{}", percentEncode(build_settings::DOWNLOAD_PASSWORD), ids));
    }

    ScratchFolder scratch;
    // Two levels below the scratch folder, so that a file name climbing with "../.." still lands
    // where the test can find it. Nothing here creates the folder; the server has to. The order of
    // these members matters, since the server is built from the folder and the clock.
    Path folder = scratch.path() / "a/server";
    VirtualClock clock{TestPlatform::START_TIME};
    BuiltinServer server{folder, std::string(build_settings::DOWNLOAD_PASSWORD), clock, "109"};
};

TEST_F(BuiltinServerTest, KeepsTheLastCopyOfEachPairInsideItsFolder) {
    // Pairs that a careless file name would merge or misplace. Joined without care, "1+" with "p"
    // and "1" with "+p" both give "1+p"; a name cut at a zero byte turns "p%00" into "p"; the dots
    // and slashes try to leave the folder.
    const std::vector<std::string> pairs{
        "appid=1&gcid=p",   "appid=2&gcid=p",    "appid=1%2B&gcid=p",     "appid=1&gcid=%2Bp",
        "appid=..&gcid=..", "appid=1&gcid=p%00", "appid=../..&gcid=%2Fx", "appid=1&gcid=..%2F..%2Fx"};
    for (const std::string& ids : pairs) {
        // Each pair must be unknown before its own upload, which shows that no earlier pair shares
        // its file.
        EXPECT_EQ(fetch(ids).status, 404) << ids;
        store(ids, "older");
        EXPECT_EQ(store(ids, ids).status, 200) << ids;
    }
    // Read back after all the uploads, so that a later pair overwriting an earlier one would show.
    for (const std::string& ids : pairs) {
        EXPECT_EQ(fetch(ids).body, ids);
    }
    // Walks the whole scratch folder, not just the server's, to catch a file written outside; a
    // file must lie directly in the server's folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path())) {
        EXPECT_TRUE(entry.is_directory() || entry.path().parent_path() == folder) << entry;
    }
}

TEST_F(BuiltinServerTest, RefusesBadRequestsAndKeepsItsCopy) {
    store("appid=1&gcid=p", "copy");
    EXPECT_EQ(post("/cloud/get.php?pswd=guess&appid=1&gcid=p").status, 403);
    EXPECT_EQ(post("/cloud/get.php").status, 403);
    // Uses the pair that already has a copy, so an empty upload that got through would be noticed
    // by the last check.
    EXPECT_EQ(store("appid=1&gcid=p", "").status, 400);
    EXPECT_EQ(store("appid=1&gcid", "x").status, 400);
    // A part of 300 characters is longer than the 255 bytes that common file systems allow for one
    // name.
    EXPECT_EQ(store("appid=1&gcid=" + std::string(300, 'p'), "x").status, 400);
    // Calls the handler directly because post() would set the method; here it is left at its
    // default, which is not Post.
    EXPECT_EQ(server.handle({.url = "/cloud/sync.php?appid=1&gcid=p", .body = "x"}).status, 405);
    EXPECT_EQ(post("http://example.com").status, 404);
    EXPECT_EQ(fetch("appid=1&gcid=p").body, "copy");
}

TEST_F(BuiltinServerTest, AFolderThatHasGoneIsNoAnswerThatThereIsNoCopy) {
    store("appid=1&gcid=p", "copy");
    const Path shared = scratch.path() / "shared";
    std::filesystem::rename(folder, shared);
    // The server's folder becomes a link, and reading through it must still work.
    std::filesystem::create_directory_symlink(shared, folder);
    EXPECT_EQ(fetch("appid=1&gcid=p").body, "copy");

    // A shared folder that is not there, as when its disk is not mounted.
    std::filesystem::rename(shared, scratch.path() / "away");
    // Built while the link leads nowhere, so the constructor must cope with a missing folder as
    // well as a running server does.
    const BuiltinServer again{folder, std::string(build_settings::DOWNLOAD_PASSWORD), clock, "109"};
    // The cast gives both entries the same pointer type, which the braced list needs.
    for (const BuiltinServer* answering : {static_cast<const BuiltinServer*>(&server), &again}) {
        // The id "q" was never stored, so 404 would be the easy answer. It would tell the phone
        // that there is no copy, when in truth the server cannot look; 500 keeps the two apart.
        EXPECT_EQ(answering
                      ->handle({.method = WebMethod::Post,
                                .url = fmt::format("/cloud/get.php?pswd={}&appid=1&gcid=q",
                                                   percentEncode(build_settings::DOWNLOAD_PASSWORD))})
                      .status,
                  500);
        EXPECT_EQ(
            answering
                ->handle({.method = WebMethod::Post, .url = "/cloud/sync.php?appid=1&gcid=q", .body = "x"})
                .status,
            500);
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "shared")) << "a folder was made in its place";
}

TEST_F(BuiltinServerTest, ProgressSavedOverHttpComesBackInProcess) {
    const LoopbackServer http([this](const WebRequest& request) {
        const WebResponse response = server.handle(request);
        return ServerReply{response.status, response.body};
    });
    TestCore oldPhone({.realNetwork = true});
    CloudTransport overHttp(oldPhone.engine, http.address());
    oldPhone.core.mgr_settings.set("coin", 77);
    oldPhone.core.mgr_settings.saveToTemp();
    // The player id holds a colon, a character outside ASCII, a space and a plus. A plus sent raw
    // in a query is commonly read as a space, so the id checks the encoding at both ends.
    overHttp.uploadSettings(oldPhone.lifetime, "1", "G:菇 1+1");
    ASSERT_TRUE(oldPhone.waitUntil([&] { return !oldPhone.engine.web.isBusy(); }));

    TestCore newPhone;
    // Requests for the game's own server address are answered by the server object in this
    // process; others pass on to the rig's scripted web.
    BuiltinTransport inProcess(newPhone.core.server, server, newPhone.web);
    newPhone.engine.web.setTransport(inProcess);
    newPhone.core.cloud.downloadSettings(newPhone.lifetime, "1", "G:菇 1+1");
    // Has the same path as a download but another host, so it must be the one request that reaches
    // the network.
    newPhone.engine.web.request(newPhone.lifetime, {.url = "https://example.com/cloud/get.php"}, {});
    newPhone.runFrames(1);
    const auto copy = newPhone.core.mgr_settings.takeTemp();
    ASSERT_TRUE(copy);
    EXPECT_EQ(json::number(*copy->document, "coin"), 77);
    EXPECT_EQ(newPhone.web.requests.size(), 1U) << "only other addresses go to the network";
}

}  // namespace
}  // namespace velmora
