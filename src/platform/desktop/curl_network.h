#pragma once

#include "platform/tcp.h"
#include "platform/web.h"

namespace velmora {

/// The real network. Certificates are checked, and nothing but `wait` ever waits, not even for a name
/// look-up.
class CurlNetwork final : public WebTransport, public TcpClient {
public:
    CurlNetwork();
    ~CurlNetwork() override;

    std::unique_ptr<WebTransfer> start(const WebRequest& request) override;
    void wait(Millis limit) override;
    std::unique_ptr<TcpConnection> connect(const std::string& host, int port) override;

    class Multi;

private:
    /// Made on first use: setting up TLS takes a moment that a game without a server never needs to spend.
    std::shared_ptr<Multi> sharedMulti();

    std::shared_ptr<Multi> multi;
};

}  // namespace velmora
