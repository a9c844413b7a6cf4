/*
 * Serves real HTTP on loopback from a thread of its own and lets a test's handler choose each
 * answer, including bodies that break off midway. Each request is turned into a `WebRequest`,
 * recorded and handed to the handler. One mutex guards both the record and the stop flag, which
 * ends stalled answers at shutdown.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmora {

struct LoopbackServer::Running {
    void serve(const httplib::Request& raw, httplib::Response& response) {
        const WebRequest request{.method = raw.method == "POST" ? WebMethod::Post : WebMethod::Get,
                                 .url = raw.target,
                                 .headers = {raw.headers.begin(), raw.headers.end()},
                                 .body = raw.body};
        // The library would cut the range out of whatever the handler answers.
        const_cast<httplib::Request&>(raw).ranges.clear();

        // Held while the handler runs, so handlers never overlap. A handler must not call
        // `requests()`, which locks the same mutex.
        const std::lock_guard guard(mutex);
        seen.push_back(request);
        const ServerReply reply = handler(request);
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (!reply.cutAfter) {
            response.set_content(reply.body, "application/octet-stream");
            return;
        }
        // The library runs this after `serve` has returned, so `reply` is captured by value and
        // the mutex is free for `waitForStop`. With a body of 10 bytes and `cutAfter` 4, the
        // header announces 10, 4 are sent, and returning false drops the connection.
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), *reply.cutAfter);
                                          if (reply.stall) waitForStop();
                                          return false;
                                      });
    }

    void waitForStop() {
        std::unique_lock lock(mutex);
        stopped.wait(lock, [this] { return stopping; });
    }

    Handler handler;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<WebRequest> seen;
};

LoopbackServer::LoopbackServer(Handler handler) : running(std::make_unique<Running>()) {
    running->handler = std::move(handler);
    const auto serve = [this](const auto& request, auto& response) { running->serve(request, response); };
    running->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    running->port = running->server.bind_to_any_port("127.0.0.1");
    if (running->port <= 0) throw std::runtime_error("cannot listen on loopback");
    running->thread = std::thread([this] { running->server.listen_after_bind(); });
    // `stop()` has no effect on a server that is not yet running, so a quick destruction could
    // otherwise wait in `join` forever.
    while (!running->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        // Stalled answers must be woken before the server stops, because the listening thread ends
        // only after its workers have.
        const std::lock_guard guard(running->mutex);
        running->stopping = true;
    }
    running->stopped.notify_all();
    running->server.stop();
    running->thread.join();
}

int LoopbackServer::port() const {
    return running->port;
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port());
}

std::vector<WebRequest> LoopbackServer::requests() const {
    const std::lock_guard guard(running->mutex);
    return running->seen;
}

}  // namespace velmora
