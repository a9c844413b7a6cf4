#include "online/builtin_server.h"

#include <nlohmann/json.hpp>

#include "core/cloud_transport.h"
#include "core/sptools_codecs.h"
#include "core/sptools_text.h"
#include "online/ad_info.h"

namespace velmora {

namespace {

/// Leaves room, within a file system's 255 bytes, for the suffix of a file that is being written.
constexpr std::size_t LONGEST_FILE_NAME = 240;

enum Status {
    OK = 200,
    BAD_REQUEST = 400,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    BAD_METHOD = 405,
    SERVER_ERROR = 500
};

WebResponse answer(Status status, std::string body) {
    return {.status = status, .body = std::move(body)};
}

/// The parts of an address that the server acts on.
struct Target {
    std::string path;
    std::map<std::string, std::string> query;
};

Target parseTarget(std::string_view url) {
    const auto sides = sptools::split("?", url, 2);
    Target target{.path = sides.front()};
    if (const auto scheme = target.path.find("://"); scheme != std::string::npos) {
        target.path.erase(0, target.path.find('/', scheme + std::string_view("://").size()));
    }
    for (const std::string& parameter : sptools::splitString(sides.size() > 1 ? sides.back() : "", "&")) {
        const auto pair = sptools::split("=", parameter, 2);
        if (pair.size() == 2) target.query[sptools::unescape(pair[0])] = sptools::unescape(pair[1]);
    }
    return target;
}

}  // namespace

WebResponse BuiltinServer::handle(const WebRequest& request) const {
    auto [path, query] = parseTarget(request.url);
    const bool isPost = request.method == WebMethod::Post;
    if (path == CloudTransport::UPLOAD_PATH) {
        return isPost ? storeCopy(query, request.body) : answer(BAD_METHOD, "use POST");
    }
    if (path == CloudTransport::DOWNLOAD_PATH)
        return isPost ? fetchCopy(query) : answer(BAD_METHOD, "use POST");
    if (path == AdInfo::PATH) return isPost ? answer(BAD_METHOD, "use GET") : adInfo();
    return answer(NOT_FOUND, "no such path");
}

WebResponse BuiltinServer::storeCopy(Query& query, const std::string& body) const {
    const auto file = copyPath(query);
    if (!file) return answer(BAD_REQUEST, "unusable appid or gcid");
    if (body.empty()) return answer(BAD_REQUEST, "nothing to store");
    if (!holdsCopies()) return answer(SERVER_ERROR, "the cloud's folder is missing");
    return replaceFile(*file, body) ? answer(OK, "ok") : answer(SERVER_ERROR, "cannot store the copy");
}

WebResponse BuiltinServer::fetchCopy(Query& query) const {
    if (query["pswd"] != password) return answer(FORBIDDEN, "wrong password");
    const auto file = copyPath(query);
    if (!file) return answer(BAD_REQUEST, "unusable appid or gcid");
    // A folder that has gone, as a shared one that is not mounted, may hold the player's copy all the same.
    if (!holdsCopies()) return answer(SERVER_ERROR, "the cloud's folder is missing");
    if (!isFile(*file)) return answer(NOT_FOUND, "no copy");
    auto copy = readFile(*file);
    return copy ? answer(OK, std::move(*copy)) : answer(SERVER_ERROR, "cannot read the copy");
}

BuiltinServer::BuiltinServer(Path folder, std::string password, const WallClock& clock, std::string ver)
    : folder(std::move(folder)), password(std::move(password)), clock(clock), ver(std::move(ver)) {
    // A new player's folder is made here; a link to one that is missing is left as it is.
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(this->folder, ignored))) {
        std::filesystem::create_directories(this->folder, ignored);
    }
}

bool BuiltinServer::holdsCopies() const {
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

WebResponse BuiltinServer::adInfo() const {
    return answer(OK,
                  json::encode({{"list", Json::array()}, {"ver", ver}, {AdInfo::SERVER_TIME, clock.now()}}));
}

std::optional<Path> BuiltinServer::copyPath(Query& query) const {
    const std::string& appid = query["appid"];
    const std::string& gcid = query["gcid"];
    // Encoded ids hold neither "/" nor "+", so each pair has a name of its own inside the folder.
    const std::string name = percentEncode(appid) + '+' + percentEncode(gcid) + ".jsn";
    if (appid.empty() || gcid.empty() || name.size() > LONGEST_FILE_NAME) return std::nullopt;
    return folder / name;
}

std::unique_ptr<WebTransfer> BuiltinTransport::start(const WebRequest& request) {
    if (!request.url.starts_with(address + '/')) return network.start(request);
    return settledTransfer(request, server.handle(request));
}

}  // namespace velmora
