/*
 * Starts web requests through a replaceable transport and moves them on once a frame.
 * `Web::request` starts the transfer and files it in `pending`; `poll` then lets `advance` report
 * progress, notice the answer or the time-out, save a download and call `onDone`. An entry whose
 * ticket is no longer pending is erased at the end of a poll, and its transfer goes with it.
 * Time-outs run on the scheduler's clock, whereas `settle` measures its limit in real time.
 */
#include "platform/web.h"

#include <fmt/format.h>

#include <cctype>

namespace velmora {

namespace {

constexpr Millis SETTLE_NAP = 5ms;

class SettledTransfer final : public WebTransfer {
public:
    SettledTransfer(std::size_t sent, std::optional<WebResponse> response) : response(std::move(response)) {
        // `this->` is needed, since the parameter of the same name has been moved from.
        if (this->response && !this->response->isError) done = {sent, this->response->body.size()};
    }

    std::optional<WebResponse> poll() override { return response; }
    WebProgress progress() const override { return done; }

private:
    std::optional<WebResponse> response;
    WebProgress done;
};

}  // namespace

std::unique_ptr<WebTransfer> settledTransfer(const WebRequest& request, std::optional<WebResponse> response) {
    return std::make_unique<SettledTransfer>(request.body.size(), std::move(response));
}

std::unique_ptr<WebTransfer> ScriptedWeb::start(const WebRequest& request) {
    requests.push_back(request);
    return settledTransfer(request, answer ? answer(request) : WebResponse::failure("no network"));
}

Web::Web(Scheduler& scheduler, WebTransport& transport) : lifetime(scheduler), transport(&transport) {
    lifetime.eachFrame([this] { poll(); });
}

Ticket Web::request(const Lifetime& owner, WebRequest request,
                    std::function<void(const WebResponse&)> onDone) {
    const Millis deadline = lifetime.now() + request.timeout;
    auto transfer = start(request);
    pending.push_back(
        {Ticket(owner.watch()), std::move(request), deadline, std::move(onDone), std::move(transfer)});
    return pending.back().ticket;
}

std::unique_ptr<WebTransfer> Web::start(WebRequest& request) {
    if (request.uploadFrom) {
        auto bytes = readFile(*request.uploadFrom);
        // The failure is wrapped as a transfer so that it reaches `onDone` from a poll, as other
        // answers do.
        if (!bytes)
            return settledTransfer(request, WebResponse::failure("the file to upload cannot be read"));
        request.body = std::move(*bytes);
    }
    return transport->start(request);
}

void Web::poll() {
    // A callback may call `poll` again. The inner call returns at once, so nothing is erased while
    // the outer loop is using an entry.
    if (polling) return;
    polling = true;
    // The count is taken first, so a request added by a callback waits for the next poll. Adding
    // at the end of a deque leaves references to its elements valid, which `advance` relies on.
    for (std::size_t i = 0, count = pending.size(); i < count; ++i) {
        advance(pending[i]);
    }
    std::erase_if(pending, [](const Pending& entry) { return !entry.ticket.isPending(); });
    polling = false;
}

void Web::settle(Millis limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    poll();
    while (isBusy() && std::chrono::steady_clock::now() < end) {
        waitForNetwork(SETTLE_NAP);
        poll();
    }
}

void Web::advance(Pending& entry) {
    if (!entry.ticket.isPending()) return;
    auto response = entry.transfer->poll();
    if (const WebProgress progress = entry.transfer->progress(); progress != entry.reported) {
        entry.reported = progress;
        if (entry.request.onProgress) entry.request.onProgress(progress);
    }
    // Checked after the transfer's own poll, so an answer that comes in the same poll as the
    // deadline still wins.
    if (!response && lifetime.now() >= entry.deadline) response = WebResponse::failure("timed out");
    // Asked again because `onProgress` may have cancelled the ticket or ended the owner.
    if (!response || !entry.ticket.isPending()) return;

    // Marks the entry for removal before `onDone` runs, so it is not answered twice.
    entry.ticket.cancel();
    if (entry.request.downloadTo && response->succeeded()) {
        response->saved = replaceFile(*entry.request.downloadTo, response->body);
    }
    if (entry.onDone) entry.onDone(*response);
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // Works on bytes, not characters: a space becomes %20, and the two bytes C3 A9 become
        // %C3%A9.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

}  // namespace velmora
