#include "core/sptools_download.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/sptools_text.h"
#include "platform/tcp.h"

namespace velmora::sptools {

namespace {

constexpr int HTTP_PORT = 80;
constexpr std::int64_t BLOCK_SIZE = 32768;
constexpr Millis STEP_PAUSE = 10ms;
constexpr Millis LAST_PAUSE = 100ms;  ///< Before a retry, and before `onFinished`.

constexpr int WHOLE_FILE = 200;
constexpr int REST_OF_FILE = 206;
constexpr int NOTHING_LEFT = 416;
constexpr const char* CONTENT_LENGTH = "Content-Length";

std::optional<std::string> hostOf(std::string_view url) {
    // The address goes into the request as it is, so it must not be able to end the line.
    if (std::ranges::any_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c); }))
        return std::nullopt;
    const auto atScheme = split("://", url, 2);
    const auto atPath = split("/", atScheme.back(), 2);
    if (atScheme.size() < 2 || atPath.size() < 2) return std::nullopt;
    return atPath.front();
}

std::int64_t sizeOf(const Path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

/// Where the body begins: after the first empty line.
std::optional<std::size_t> bodyStart(std::string_view answer) {
    const auto end = std::min(answer.find("\n\r\n"), answer.find("\n\n"));
    if (end == answer.npos) return std::nullopt;
    return answer.find('\n', end + 1) + 1;
}

HeaderMap parseHeader(std::string_view header) {
    HeaderMap map;
    const auto lines = split("\n", replaceAll(header, "\r", ""));
    for (const std::string& line : lines) {
        const bool isField = line.find(':') != line.npos;
        const auto pieces = split(isField ? ":" : " ", line);
        if (pieces.size() < 2) continue;
        map[pieces[0]] = pieces[1];
    }
    if (const auto words = split(" ", lines.front()); words.size() > 1) map["ResultCode"] = words[1];
    if (const auto length = map.extract(CONTENT_LENGTH)) {
        if (const auto number = length.mapped().number()) map[CONTENT_LENGTH] = *number;
    }
    return map;
}

/// One download. It is kept alive by the timer of its next step.
class Download : public std::enable_shared_from_this<Download> {
public:
    Download(const Lifetime& owner, const Host& host, DownloadOptions options)
        : lifetime(owner.child()),
          tcp(host.tcp),
          options(std::move(options)),
          file(host.directories.pathFor(this->options.filename, this->options.dir)) {}

    void attempt() {
        const auto server = hostOf(options.url);
        if (!server || !file) return fail();
        held = sizeOf(*file);
        received.clear();
        lastNews = lifetime.now();
        connection = tcp.connect(*server, HTTP_PORT);
        const std::string range = held > 0 ? fmt::format("Range: bytes={}-\r\n", held) : "";
        connection->send(fmt::format("GET {} HTTP/1.0\r\nHost: {}\r\n{}\r\n", options.url, *server, range));
        next(STEP_PAUSE, &Download::readHeader);
    }

private:
    void next(Millis pause, void (Download::*step)()) {
        lifetime.after(pause, [self = shared_from_this(), step] { (*self.*step)(); });
    }

    /// Receives until `size` bytes are at hand or no more have come; false when no more will.
    bool receiveUpTo(std::int64_t size) {
        while (std::ssize(received) < size) {
            const std::string bytes = connection->receive(size - received.size());
            if (bytes.empty()) break;
            received += bytes;
            lastNews = lifetime.now();
        }
        const TcpState state = connection->state();
        const bool ended = state == TcpState::Closed || state == TcpState::Failed;
        return !ended && lifetime.now() - lastNews < DOWNLOAD_STALL_LIMIT;
    }

    void readHeader() {
        const bool mayGrow = receiveUpTo(BLOCK_SIZE) && std::ssize(received) < BLOCK_SIZE;
        const auto end = bodyStart(received);
        if (!end && mayGrow) return next(STEP_PAUSE, &Download::readHeader);
        if (received.empty()) return fail();

        const std::size_t size = end.value_or(received.size());
        HeaderMap header = parseHeader(std::string_view(received).substr(0, size));
        received.erase(0, size);
        if (options.onHeader) options.onHeader(header);

        if (held > 0 && header["ResultCode"].toInt() == NOTHING_LEFT) return finish();
        if (!end || !prepareFile(header)) return fail();
        next(STEP_PAUSE, &Download::readBlock);
    }

    /// False for an answer that is not the file's content.
    bool prepareFile(HeaderMap& header) {
        const int status = header["ResultCode"].toInt();
        const std::int64_t length = header[CONTENT_LENGTH].toInt64();
        if (length <= 0 || length > std::numeric_limits<std::int64_t>::max() - held) return false;
        if (status == WHOLE_FILE) {
            // Also from a server that ignores the range: then the file starts again.
            held = 0;
            total = length;
            return replaceFile(*file, "");
        }
        total = held + length;
        const Value& range = header["Content-Range"];
        const bool follows =
            range.isNone() || range.text().find(fmt::format("bytes {}-", held)) != std::string::npos;
        return status == REST_OF_FILE && held > 0 && follows;
    }

    void readBlock() {
        if (held == total) return finish();
        const std::int64_t size = std::min(BLOCK_SIZE, total - held);
        const bool mayGrow = receiveUpTo(size);
        if (std::ssize(received) >= size) {
            if (!appendToFile(*file, std::string_view(received).substr(0, size))) return fail();
            received.erase(0, size);
            held += size;
            if (options.onProgress) options.onProgress(held, total);
        } else if (!mayGrow) {
            return fail();
        }
        next(STEP_PAUSE, &Download::readBlock);
    }

    void finish() {
        connection.reset();
        next(LAST_PAUSE, &Download::reportFinished);
    }

    void reportFinished() {
        if (options.onFinished) options.onFinished();
    }

    void fail() {
        connection.reset();
        if (!std::exchange(retried, true)) return next(LAST_PAUSE, &Download::attempt);
        if (options.onError && lifetime.isActive()) options.onError();
    }

    Lifetime lifetime;
    TcpClient& tcp;
    DownloadOptions options;
    std::optional<Path> file;
    bool retried = false;

    std::unique_ptr<TcpConnection> connection;
    std::string received;  ///< Not yet written; the file takes only whole blocks.
    Millis lastNews{};
    std::int64_t held = 0;
    std::int64_t total = 0;
};

}  // namespace

void httpDownload(const Lifetime& owner, const Host& host, DownloadOptions options) {
    std::make_shared<Download>(owner, host, std::move(options))->attempt();
}

}  // namespace velmora::sptools
