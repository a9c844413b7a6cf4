/*
 * Sends web and TCP requests through the engine to a loopback server and checks what comes back,
 * what is left on disk and who still hears of it. The server picks its reply by URL, so a test
 * chooses a failure by its path. The fixture's fetch turns the asynchronous request into a plain
 * return value by waiting until the callback has delivered.
 */
#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

ServerReply answer(const WebRequest& request) {
    if (request.url == "/missing") return {.status = 404, .body = "no such thing"};
    if (request.url == "/cut") return {.body = "0123456789", .cutAfter = 4};
    if (request.url == "/stall") return {.body = "0123456789", .cutAfter = 4, .stall = true};
    if (request.url == "/escape") return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    // Any other path echoes the body with four bytes in front, so an upload of n bytes comes back
    // as n + 4.
    return {.body = "got " + request.body};
}

struct NetworkTest : testing::Test, TestPlatform {
    NetworkTest() : TestPlatform({.realNetwork = true}) {}

    LoopbackServer server{answer};
    // Base classes are initialised before members, so directories() can already be used here.
    const Path file = directories().temporary / "file";

    WebResponse fetch(WebRequest request) {
        std::optional<WebResponse> response;
        engine.web.request(lifetime, std::move(request),
                           [&response](const WebResponse& got) { response = got; });
        // The callback must not run inside request() itself, so a caller can finish its own work
        // before an answer arrives.
        EXPECT_FALSE(response) << "answers come between frames";
        EXPECT_TRUE(waitUntil([&response] { return response.has_value(); }));
        return response.value_or(WebResponse{});
    }
};

TEST_F(NetworkTest, AFileGoesUpWithItsHeadersAndTheAnswerComesDown) {
    // 100,004 bytes. The zero byte before "end" would cut the content short if it were handled as
    // a C string on the way.
    const std::string bytes = std::string(100'000, 'x') + std::string(1, '\0') + "end";
    replaceFile(file, bytes);
    WebProgress progress;
    const WebResponse response = fetch({.method = WebMethod::Post,
                                        .url = server.address() + "/echo?v=" + percentEncode("a b&菇"),
                                        .headers = {{"filename", "save"}, {"Content-Type", "text/plain"}},
                                        .uploadFrom = file,
                                        .downloadTo = file,
                                        .onProgress = [&progress](WebProgress now) { progress = now; }});
    EXPECT_TRUE(response.saved);
    EXPECT_TRUE(readFile(file) == "got " + bytes);
    // 100,004 bytes went up and 100,008 came down, the extra four being "got ".
    EXPECT_EQ(progress, (WebProgress{bytes.size(), bytes.size() + 4}));
    EXPECT_EQ(server.requests().at(0).url, "/echo?v=a%20b%26%E8%8F%87");
    EXPECT_EQ(server.requests().at(0).headers.at("filename"), "save");
}

TEST_F(NetworkTest, NoFailureTouchesTheFileOrHoldsTheGame) {
    replaceFile(file, "precious");
    const std::string here = server.address();
    // Replaces the "http" at the front, so that a secure connection is tried on the same port.
    const std::string secure = "https" + here.substr(4);
    for (const std::string& url :
         {here + "/missing", here + "/cut", here + "/stall", here + "/escape", secure,
          std::string("http://127.0.0.1:1/"), std::string("file:///etc/passwd")}) {
        const WebResponse response = fetch({.url = url, .downloadTo = file, .timeout = 20s});
        EXPECT_FALSE(response.succeeded()) << url;
        // A 404 is a complete answer that did not succeed, so isError stays false for it; the
        // other addresses give no usable answer at all.
        EXPECT_EQ(response.isError, !url.ends_with("/missing")) << url;
        EXPECT_EQ(readFile(file), "precious") << url;
    }
    // A path below a regular file cannot exist, so there is nothing to upload.
    EXPECT_TRUE(fetch({.url = here, .uploadFrom = file / "absent"}).isError);
}

TEST_F(NetworkTest, ARequestDiesWithItsOwnerButQuittingLetsOthersFinish) {
    Lifetime owner(engine.scheduler);
    engine.web.request(owner, {.url = server.address(), .downloadTo = file}, [](const auto&) { FAIL(); });
    // Ends the owner before its answer can arrive; the callback would fail the test, and the
    // download must leave no file.
    owner.end();
    int status = 0;
    engine.web.request(lifetime, {.url = server.address()},
                       [&](const WebResponse& got) { status = got.status; });
    engine.web.settle(60s);
    EXPECT_EQ(status, 200);
    EXPECT_FALSE(isFile(file));
}

TEST_F(NetworkTest, ATcpConnectionHandsOutEveryByteBeforeItCloses) {
    const auto connection = engine.host.tcp.connect("127.0.0.1", server.port());
    const auto refused = engine.host.tcp.connect("127.0.0.1", 1);
    connection->send("GET /x HTTP/1.0\r\n\r\n");
    std::string received;
    EXPECT_TRUE(waitUntil([&] {
        // Reads before looking at the states, so the bytes of the last round are collected before
        // the wait can end.
        received += connection->receive(16) + refused->receive(16);
        return connection->state() == TcpState::Closed && refused->state() == TcpState::Failed;
    }));
    // The GET has no body, so the echo is just "got " after the blank line that closes the
    // headers.
    EXPECT_THAT(received, testing::EndsWith("\r\n\r\ngot "));
}

}  // namespace
}  // namespace velmora
