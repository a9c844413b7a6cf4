#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

enum class TcpState { Connecting, Open, Closed, Failed };

/// A plain client connection on which nothing waits. Destroying it closes it.
class TcpConnection {
public:
    virtual ~TcpConnection() = default;

    /// Queues bytes; they go out once the connection is open.
    virtual void send(std::string_view bytes) = 0;
    /// Moves the connection on and gives what has arrived, `limit` bytes at most.
    virtual std::string receive(std::size_t limit) = 0;
    /// As of the last `receive`. `Closed` comes only after every byte has been handed out.
    virtual TcpState state() const = 0;
};

/// Opens TCP connections.
class TcpClient {
public:
    virtual ~TcpClient() = default;

    virtual std::unique_ptr<TcpConnection> connect(const std::string& host, int port) = 0;
};

}  // namespace velmora
