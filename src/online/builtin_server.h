#pragma once

#include "platform/web.h"

namespace velmora {

/// The game's server as one function from a request to its answer, with its data in a folder.
/// It keeps one cloud copy for each application and player, and tells the time.
class BuiltinServer {
public:
    /// `ver` is announced as the newest version of the game. Makes the folder, unless something stands there.
    BuiltinServer(Path folder, std::string password, const WallClock& clock, std::string ver);

    /// The request's address may be whole or begin at its path; the host is not looked at.
    WebResponse handle(const WebRequest& request) const;

private:
    using Query = std::map<std::string, std::string>;

    WebResponse storeCopy(Query& query, const std::string& body) const;
    WebResponse fetchCopy(Query& query) const;
    WebResponse adInfo() const;
    std::optional<Path> copyPath(Query& query) const;
    /// False when the folder has gone: a copy may still be in it once it is back.
    bool holdsCopies() const;

    Path folder;
    std::string password;
    const WallClock& clock;
    std::string ver;
};

/// Answers requests to one address in this process, and passes all others on.
class BuiltinTransport final : public WebTransport {
public:
    BuiltinTransport(std::string address, BuiltinServer server, WebTransport& network)
        : address(std::move(address)), server(std::move(server)), network(network) {}

    std::unique_ptr<WebTransfer> start(const WebRequest& request) override;
    void wait(Millis limit) override { network.wait(limit); }

private:
    std::string address;
    BuiltinServer server;
    WebTransport& network;
};

}  // namespace velmora
