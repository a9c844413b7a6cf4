#pragma once

#include <deque>
#include <map>

#include "platform/files.h"
#include "platform/lifetime.h"

namespace velmora {

enum class WebMethod { Get, Post };

/// How far a transfer has come, in bytes.
struct WebProgress {
    std::size_t sent = 0;
    std::size_t received = 0;

    bool operator==(const WebProgress&) const = default;
};

/// One HTTP request.
struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    std::optional<Path> uploadFrom;  ///< Sends this file as the body.
    std::optional<Path> downloadTo;  ///< Replaces this file by the body of a successful answer.
    Millis timeout = 30s;
    std::function<void(WebProgress)> onProgress;
};

/// The end of a request.
struct WebResponse {
    bool isError = false;  ///< No whole answer came; `error` says why.
    std::string error;
    int status = 0;
    std::string body;
    bool saved = false;  ///< The body is in the request's `downloadTo`.

    static WebResponse failure(std::string reason) { return {.isError = true, .error = std::move(reason)}; }
    bool succeeded() const { return !isError && status >= 200 && status < 300; }
};

/// A request under way. Destroying it abandons the request.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;

    /// Does what can be done without waiting, and gives the answer once there is one.
    virtual std::optional<WebResponse> poll() = 0;
    virtual WebProgress progress() const = 0;
};

/// Carries requests: over the network, or to something in this process.
class WebTransport {
public:
    virtual ~WebTransport() = default;

    /// The request's `body` is complete; its files and its time-out are not the transport's concern.
    virtual std::unique_ptr<WebTransfer> start(const WebRequest& request) = 0;
    /// Sleeps until the network has news, for `limit` of real time at most.
    virtual void wait(Millis /*limit*/) {}
};

/// A transport that asks a function. When that gives no answer, the request stalls until its time-out.
class ScriptedWeb final : public WebTransport {
public:
    std::function<std::optional<WebResponse>(const WebRequest&)> answer;  ///< Unset: there is no network.
    std::vector<WebRequest> requests;

    std::unique_ptr<WebTransfer> start(const WebRequest& request) override;
};

/// A transfer whose outcome is known from the start; none stalls for ever.
std::unique_ptr<WebTransfer> settledTransfer(const WebRequest& request, std::optional<WebResponse> response);

/// Web requests that never block a frame. Answers arrive between frames, never inside `request`.
class Web {
public:
    Web(Scheduler& scheduler, WebTransport& transport);

    /// Calls `onDone` exactly once, unless the ticket is cancelled or the owner ends first.
    Ticket request(const Lifetime& owner, WebRequest request, std::function<void(const WebResponse&)> onDone);

    /// Runs on every frame by itself; call it to keep requests moving while no frames run.
    void poll();
    /// Polls, sleeping in between, until nothing is under way or `limit` of real time has passed.
    void settle(Millis limit);
    /// Sleeps until the network has news, for `limit` of real time at most.
    void waitForNetwork(Millis limit) { transport->wait(limit); }
    bool isBusy() const { return !pending.empty(); }
    /// Requests held, those whose owners have gone included.
    int heldCount() const { return static_cast<int>(pending.size()); }

    /// Sends later requests another way.
    void setTransport(WebTransport& replacement) { transport = &replacement; }

private:
    struct Pending {
        Ticket ticket;
        WebRequest request;
        Millis deadline;
        std::function<void(const WebResponse&)> onDone;
        std::unique_ptr<WebTransfer> transfer;
        WebProgress reported;
    };

    std::unique_ptr<WebTransfer> start(WebRequest& request);
    void advance(Pending& entry);

    Lifetime lifetime;
    WebTransport* transport;
    std::deque<Pending> pending;
    bool polling = false;
};

/// Makes a text safe to stand as a value in a query.
std::string percentEncode(std::string_view text);

}  // namespace velmora
