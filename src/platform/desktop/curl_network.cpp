/*
 * Runs web requests and plain TCP connections on one shared curl multi handle, without a thread of
 * its own. Asking for the outcome of one handle moves all of them forward, so progress depends on
 * callers who keep polling. Curl reports an ending once, so it is stored until the handle goes.
 * The handles share ownership of the multi handle, which therefore lasts until the last of them
 * has gone, even after the network object.
 */
#include "platform/desktop/curl_network.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <map>

namespace velmora {

/// Drives every open handle, and remembers how each has ended.
class CurlNetwork::Multi {
public:
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    Multi(const Multi&) = delete;
    Multi& operator=(const Multi&) = delete;
    ~Multi() {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    void add(CURL* easy) { curl_multi_add_handle(handle, easy); }

    // The outcome goes too: curl may later give a new handle the same address, and that one would
    // seem finished before it began.
    void remove(CURL* easy) {
        curl_multi_remove_handle(handle, easy);
        outcomes.erase(easy);
    }

    // Empty while the handle is still at work. Endings of other handles met on the way are stored
    // for their owners.
    std::optional<CURLcode> outcomeOf(CURL* easy) {
        int count = 0;
        curl_multi_perform(handle, &count);
        while (const CURLMsg* message = curl_multi_info_read(handle, &count)) {
            if (message->msg == CURLMSG_DONE) outcomes[message->easy_handle] = message->data.result;
        }
        const auto found = outcomes.find(easy);
        return found == outcomes.end() ? std::nullopt : std::optional(found->second);
    }

    // Returns early when a socket has something to do, but moves no data itself; the transfers
    // must still be polled. Fractions are cut off, so 0.9 ms does not wait at all.
    void wait(Millis limit) { curl_multi_poll(handle, nullptr, 0, static_cast<int>(limit.count()), nullptr); }

private:
    CURLM* handle;
    std::map<CURL*, CURLcode> outcomes;
};

namespace {

// 32 x 1,048,576 = 33,554,432 bytes.
constexpr std::size_t LARGEST_ANSWER = std::size_t{32} << 20;
constexpr long MOST_REDIRECTS = 5;

/// One curl handle, at work from `launch` until it goes.
class Easy {
public:
    Easy(std::shared_ptr<CurlNetwork::Multi> multi, const std::string& url)
        : multi(std::move(multi)), handle(curl_easy_init()) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Abandoning a handle must not wait for its name look-up.
    }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;
    ~Easy() {
        // The handle leaves the multi handle before it is freed, which also abandons a transfer
        // that is still under way.
        multi->remove(handle);
        curl_easy_cleanup(handle);
    }

    // Curl takes the value through a variadic call that converts nothing, so its type must be
    // exactly the one the option expects: `1L`, not `1`.
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle, option, value);
    }

    // `Value` must be the type that curl writes for `what`, since curl sees only an address.
    template <typename Value>
    Value info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(handle, what, &value);
        return value;
    }

    void launch() { multi->add(handle); }
    std::optional<CURLcode> outcome() { return multi->outcomeOf(handle); }
    CURL* raw() const { return handle; }

private:
    std::shared_ptr<CurlNetwork::Multi> multi;
    CURL* handle;
};

class CurlTransfer final : public WebTransfer {
public:
    CurlTransfer(std::shared_ptr<CurlNetwork::Multi> multi, const WebRequest& request)
        : easy(std::move(multi), request.url) {
        // A header without a value takes out the one curl would add to a large post, which would
        // hold the body back until the server agrees.
        addHeader("Expect:");
        for (const auto& [name, value] : request.headers) {
            addHeader(fmt::format("{}: {}", name, value));
        }
        easy.set(CURLOPT_HTTPHEADER, headers.get());
        easy.set(CURLOPT_FOLLOWLOCATION, 1L);
        easy.set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        // Keeps a post a post after a 301 or 302 answer; curl would otherwise go on with a GET.
        easy.set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
        easy.set(CURLOPT_WRITEFUNCTION, &CurlTransfer::collect);
        easy.set(CURLOPT_WRITEDATA, &body);
        if (request.method == WebMethod::Post) {
            // The size has to be set before the body is copied. Without it curl would stop copying
            // at the first zero byte.
            easy.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            easy.set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        easy.launch();
    }

    std::optional<WebResponse> poll() override {
        const auto outcome = easy.outcome();
        if (!outcome) return std::nullopt;
        // Only a transfer that broke down is a failure here. An answer such as 404 arrives as a
        // normal response with that status.
        if (*outcome != CURLE_OK) return WebResponse::failure(curl_easy_strerror(*outcome));
        return WebResponse{.status = static_cast<int>(easy.info<long>(CURLINFO_RESPONSE_CODE)), .body = body};
    }

    WebProgress progress() const override {
        return {static_cast<std::size_t>(easy.info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T)), body.size()};
    }

private:
    static std::size_t collect(char* bytes, std::size_t /*one*/, std::size_t count, void* into) {
        auto& body = *static_cast<std::string*>(into);
        // Taking fewer bytes than offered makes curl abort, so an answer that is too large ends as
        // a failure in `poll`.
        if (body.size() + count > LARGEST_ANSWER) return 0;
        body.append(bytes, count);
        return count;
    }

    void addHeader(const std::string& line) {
        // The list is released first because the append gives back the same head, and `reset`
        // would otherwise free the list it is about to hold.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    std::string body;
    // Declared last so that it goes first: curl holds pointers to `headers` and `body` until the
    // handle is removed.
    Easy easy;
};

class CurlConnection final : public TcpConnection {
public:
    CurlConnection(std::shared_ptr<CurlNetwork::Multi> multi, const std::string& host, int port)
        : easy(std::move(multi), fmt::format("http://{}:{}", host, port)) {
        // Curl stops once the connection stands and sends no request; the bytes then go through
        // `curl_easy_send` and `curl_easy_recv`.
        easy.set(CURLOPT_CONNECT_ONLY, 1L);
        easy.set(CURLOPT_PROXY, "");
        easy.launch();
    }

    // Only queues the bytes. They leave during a later `receive`, once the connection is open.
    void send(std::string_view bytes) override { outbox += bytes; }
    TcpState state() const override { return current; }

    // Does all the work of the connection: it notices the connect, sends what is queued and then
    // reads. Even an owner that only sends must keep calling it; a `limit` of 0 does the first two
    // steps without reading.
    std::string receive(std::size_t limit) override {
        if (current == TcpState::Connecting) {
            if (const auto outcome = easy.outcome())
                current = *outcome == CURLE_OK ? TcpState::Open : TcpState::Failed;
        }
        if (current == TcpState::Open) flush();
        if (current != TcpState::Open || limit == 0) return {};

        std::string bytes(limit, '\0');
        std::size_t count = 0;
        // A successful read of nothing means that the other side has closed. When there is merely
        // nothing to read yet, curl says `CURLE_AGAIN` and the connection stays open.
        if (succeeded(curl_easy_recv(easy.raw(), bytes.data(), limit, &count)) && count == 0)
            current = TcpState::Closed;
        bytes.resize(count);
        return bytes;
    }

private:
    void flush() {
        std::size_t count = 0;
        while (!outbox.empty() &&
               succeeded(curl_easy_send(easy.raw(), outbox.data(), outbox.size(), &count))) {
            // Curl may take only a part: if 4 of 10 bytes go, the other 6 stay in front for the
            // next try.
            outbox.erase(0, count);
        }
    }

    bool succeeded(CURLcode code) {
        // `CURLE_AGAIN` means not now, so it ends the current attempt without failing the
        // connection.
        if (code != CURLE_OK && code != CURLE_AGAIN) current = TcpState::Failed;
        return code == CURLE_OK;
    }

    Easy easy;
    TcpState current = TcpState::Connecting;
    std::string outbox;
};

}  // namespace

CurlNetwork::CurlNetwork() = default;

CurlNetwork::~CurlNetwork() = default;

std::unique_ptr<WebTransfer> CurlNetwork::start(const WebRequest& request) {
    return std::make_unique<CurlTransfer>(sharedMulti(), request);
}

void CurlNetwork::wait(Millis limit) {
    sharedMulti()->wait(limit);
}

std::unique_ptr<TcpConnection> CurlNetwork::connect(const std::string& host, int port) {
    return std::make_unique<CurlConnection>(sharedMulti(), host, port);
}

std::shared_ptr<CurlNetwork::Multi> CurlNetwork::sharedMulti() {
    // Made at first use, so curl is not set up until something needs the network.
    if (!multi) multi = std::make_shared<Multi>();
    return multi;
}

}  // namespace velmora
