#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/web.h"

namespace velmora {

/// What a loopback server does with a request.
struct ServerReply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    /// Announces the whole body but sends only this many bytes of it, and then drops the connection.
    std::optional<std::size_t> cutAfter;
    /// With `cutAfter`: keeps the connection open, silent, instead of dropping it.
    bool stall = false;
};

/// A real HTTP server on a free port of 127.0.0.1.
class LoopbackServer {
public:
    /// Runs on the server's thread, one request at a time. The request's `url` is its target as sent.
    /// A "Range" header is the handler's own business.
    using Handler = std::function<ServerReply(const WebRequest&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    int port() const;
    /// Such as "http://127.0.0.1:4711".
    std::string address() const;
    std::vector<WebRequest> requests() const;

private:
    struct Running;

    std::unique_ptr<Running> running;
};

}  // namespace velmora
