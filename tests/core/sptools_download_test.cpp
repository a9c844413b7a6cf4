/*
 * Downloads a 70,000 byte file from a loopback server whose replies each test scripts, and checks
 * the outcome, the bytes on disk and the requests that were sent. serve() starts the server and
 * points Redirect at its port, then download() runs one transfer to its end and returns the names
 * of the final callbacks that ran. The scripted replies drop, stall, refuse or answer with the
 * wrong range, to show when a partial file is continued, replaced or left alone.
 */
#include "core/sptools_download.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/tcp.h"
#include "support/loopback_server.h"
#include "support/test_platform.h"

namespace velmora::sptools {
namespace {

using testing::ElementsAre;

// Step in which the file grows on disk. The 70,000 bytes make two whole blocks and a rest of
// 4,464.
constexpr std::size_t BLOCK = 32768;

/// Sends what is meant for port 80 of any host to a loopback server.
class Redirect final : public TcpClient {
public:
    explicit Redirect(TcpClient& network) : network(network) {}

    std::unique_ptr<TcpConnection> connect(const std::string& host, int port) override {
        // Noted before connecting, so an attempt that fails is on the list as well.
        asked.push_back(host + ':' + std::to_string(port));
        return network.connect("127.0.0.1", loopbackPort);
    }

    TcpClient& network;
    int loopbackPort = 0;
    std::vector<std::string> asked;
};

class DownloadTest : public testing::Test, public TestPlatform {
protected:
    DownloadTest() : TestPlatform({.realNetwork = true}) {
        for (int i = 0; content.size() < 70'000; ++i) {
            // The running numbers make a block written at the wrong place show up. The blank lines
            // look like the end of a header, so a reader that searches for one beyond the real
            // header would cut the body wrongly.
            content += std::to_string(i) + "\r\n\r\n";
        }
        content.resize(70'000);
    }

    /// The server gives these replies in turn, and then the last one again.
    void serve(std::vector<ServerReply> replies) {
        server.emplace([replies = std::move(replies), next = std::size_t{0}](const WebRequest&) mutable {
            // With two replies the index runs 0, 1, 1 and so on. The list must not be empty, as
            // size() - 1 would wrap around.
            return replies[std::min(next++, replies.size() - 1)];
        });
        // Each new server has its own port, so this must follow emplace().
        tcp.loopbackPort = server->port();
    }

    ServerReply restFrom(std::size_t offset) const {
        // restFrom(50) announces "bytes 50-69999/70000" and sends the content from byte 50 on.
        return {
            206, content.substr(offset), {{"Content-Range", fmt::format("bytes {}-69999/70000", offset)}}};
    }

    /// Runs a download to its end, and a little longer to see that it ends only once.
    std::string download(std::string url = "http://example.com/pack.bin", std::string filename = "pack.bin") {
        std::string outcome;
        Host host{directories(), console, clock, device, web, tcp, engine.host.images, engine.host.glyphs};
        httpDownload(
            lifetime, host,
            {.url = std::move(url),
             .filename = std::move(filename),
             .onHeader = [&](const HeaderMap& map) { header = map; },
             .onProgress = [&](auto held,
                               auto total) { progress.push_back(fmt::format("{}/{}", held, total)); },
             .onFinished = [&] { outcome += "finished"; },
             .onError = [&] { outcome += "error"; }});
        waitUntil([&] { return !outcome.empty(); });
        // The callbacks append to outcome, so a second ending in this time would give a text such
        // as "finishederror" and fail the comparison.
        wait(1s);
        return outcome;
    }

    Path file() const { return directories().documents / "pack.bin"; }
    // Compares the whole file, so extra bytes at its end fail as well, and so does a missing file.
    bool holdsFirst(std::size_t size) const { return readFile(file()) == content.substr(0, size); }

    std::string content;
    Redirect tcp{engine.host.tcp};
    std::optional<LoopbackServer> server;
    HeaderMap header;
    // Not emptied between downloads: a test that runs several would find all their entries here.
    std::vector<std::string> progress;
};

TEST_F(DownloadTest, FetchesInBlocks) {
    serve({{200, content, {{"Date", "Mon 12:30"}}}});
    EXPECT_EQ(download(), "finished");
    EXPECT_TRUE(holdsFirst(70'000));
    EXPECT_THAT(progress, ElementsAre("32768/70000", "65536/70000", "70000/70000"));
    EXPECT_THAT(tcp.asked, ElementsAre("example.com:80"));
    EXPECT_EQ(server->requests()[0].url, "http://example.com/pack.bin");
    EXPECT_FALSE(server->requests()[0].headers.contains("Range"));
    // A header value keeps its leading blank and ends at its next colon, so "Mon 12:30" arrives as
    // " Mon 12". The status is listed both as ResultCode and under the protocol's name.
    EXPECT_THAT(
        header,
        testing::IsSupersetOf(HeaderMap{
            {"ResultCode", "200"}, {"HTTP/1.1", "200"}, {"Content-Length", 70000}, {"Date", " Mon 12"}}));
}

TEST_F(DownloadTest, ResumesBehindTheLastWholeBlockAfterADropOrAStall) {
    for (const bool stall : {false, true}) {
        // Without this the second round would find the complete file of the first.
        std::filesystem::remove(file());
        serve({{.body = content, .cutAfter = 40'000, .stall = stall}, restFrom(BLOCK)});
        EXPECT_EQ(download(), "finished") << stall;
        EXPECT_TRUE(holdsFirst(70'000));
        // Of the 40,000 bytes received, the 7,232 behind the first whole block are dropped and
        // fetched again.
        EXPECT_EQ(server->requests().back().headers["Range"], "bytes=32768-");
    }
}

TEST_F(DownloadTest, GivesUpAfterOneRetryAndKeepsWhatItHas) {
    ServerReply cutAgain = restFrom(BLOCK);
    cutAgain.cutAfter = 10;
    serve({{.body = content, .cutAfter = 40'000}, cutAgain});
    EXPECT_EQ(download(), "error");
    // The server would go on repeating its last reply, so a count of two shows that the client
    // itself stopped.
    EXPECT_EQ(server->requests().size(), 2U);
    // The 10 bytes of the second reply do not fill a block and are not kept.
    EXPECT_TRUE(holdsFirst(BLOCK));
}

TEST_F(DownloadTest, OnlyTheFilesOwnBytesReachAPartialFile) {
    // The file already holds 100 bytes. An error page is not appended, and a range that begins at
    // 50 does not fit behind them. Status 416 means there is nothing left to fetch, and a full 200
    // reply replaces the partial file, giving 70,000 bytes and not 70,100.
    const std::tuple<ServerReply, std::string, std::size_t> cases[] = {
        {{500, "error page"}, "error", 100},
        {restFrom(50), "error", 100},
        {{416, "complete"}, "finished", 100},
        {{200, content}, "finished", 70'000},
    };
    for (const auto& [reply, outcome, size] : cases) {
        replaceFile(file(), content.substr(0, 100));
        serve({reply});
        EXPECT_EQ(download(), outcome) << reply.status;
        EXPECT_TRUE(holdsFirst(size)) << reply.status;
    }
}

TEST_F(DownloadTest, NoFileIsMadeWithoutAUsableAnswer) {
    for (const ServerReply& reply : {ServerReply{404, "not found"}, ServerReply{200, ""}, restFrom(50)}) {
        serve({reply});
        EXPECT_EQ(download(), "error") << reply.status;
    }
    // From here nothing listens at the port, so the connection itself fails.
    server.reset();
    EXPECT_EQ(download(), "error");
    EXPECT_FALSE(isFile(file()));
}

TEST_F(DownloadTest, UnusableAddressOrNameNeverConnects) {
    // The first address lacks a scheme and the second a path; the line break in the third would
    // begin a header line of its own in the request.
    for (const char* url : {"example.com/a", "http://example.com", "http://example.com/a\r\nCookie:x"}) {
        EXPECT_EQ(download(url), "error") << url;
    }
    EXPECT_EQ(download("http://example.com/a", "../a"), "error");
    // Redirect notes each attempt, so an empty list proves that the checks come before any
    // connection.
    EXPECT_TRUE(tcp.asked.empty());
}

}  // namespace
}  // namespace velmora::sptools
