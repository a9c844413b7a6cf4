/*
 * Sends the settings copy in the temporary directory to the server and fetches it back into the
 * same file. An upload first passes the checks on time and ids, then runs under the transport's
 * own lifetime, while its callback depends on the caller's. A download has no time limit between
 * requests and is tied to the caller's lifetime. Both turn the web response into a simpler result
 * before they hand it on.
 */
#include "core/cloud_transport.h"

#include <fmt/format.h>

#include <ostream>

#include "core/build_settings.h"
#include "core/mgr_settings.h"
#include "platform/engine.h"

namespace velmora {

namespace {

constexpr Millis UPLOAD_TIMEOUT = 60s;
constexpr int NOT_FOUND = 404;

// Both ids are encoded, so that a character such as & inside one cannot split the query.
std::string playerQuery(std::string_view appid, std::string_view gcid) {
    return fmt::format("appid={}&gcid={}", percentEncode(appid), percentEncode(gcid));
}

// Only an answer of 404 proves that there is no copy. A network error or a status such as 500
// counts as Failed, so that callers do not take it for an empty account.
DownloadResult resultOf(const WebResponse& response) {
    if (response.saved) return DownloadResult::Saved;
    return !response.isError && response.status == NOT_FOUND ? DownloadResult::NoCopy
                                                             : DownloadResult::Failed;
}

}  // namespace

CloudTransport::CloudTransport(Engine& engine, std::string server)
    : lifetime(engine.scheduler), engine(engine), server(std::move(server)) {}

bool CloudTransport::wouldUpload(std::string_view appid, std::string_view gcid, bool force) const {
    const Epoch now = engine.host.wallClock.now();
    // A clock that was set back must not hold uploads until it has caught up.
    const bool tooSoon = lastUpload && now >= *lastUpload && now - *lastUpload < UPLOAD_INTERVAL;
    // Forcing lifts only the time limit; an empty id still refuses. After an upload at 1000, an
    // unforced one is refused at 1029 and accepted at 1030.
    return !(tooSoon && !force) && !appid.empty() && !gcid.empty();
}

bool CloudTransport::uploadSettings(const Lifetime& owner, std::string_view appid, std::string_view gcid,
                                    OnUploaded onDone, bool force) {
    if (!wouldUpload(appid, gcid, force)) return false;
    const Epoch now = engine.host.wallClock.now();
    // Counted from the moment of sending, whatever the outcome, so an upload that fails also holds
    // back the next unforced one.
    lastUpload = now;

    WebRequest request{.method = WebMethod::Post,
                       .url = fmt::format("{}{}?{}", server, UPLOAD_PATH, playerQuery(appid, gcid)),
                       .headers = {{"Content-Type", "application/json"},
                                   {"filename", std::string(SettingsManager::FILE_NAME)}},
                       .uploadFrom = copyPath(),
                       .timeout = UPLOAD_TIMEOUT,
                       .onProgress = [this](WebProgress progress) {
                           engine.host.console << "Uploading... bytes transferred \t" << progress.sent
                                               << '\n';
                       }};
    const auto finish = [this, caller = owner.watch(),
                         onDone = std::move(onDone)](const WebResponse& response) {
        printOutcome(response);
        // The outcome has been printed by now in any case; only the callback is skipped when the
        // caller has ended.
        if (!onDone || !caller.isActive()) return;
        // A network error leaves the body empty. Any other answer passes its body on, even when
        // the copy was not stored.
        onDone(response.isError ? UploadResult{} : UploadResult{response.body, response.succeeded()});
    };
    engine.host.console << "Upload started\n";
    engine.web.request(lifetime, std::move(request), finish);
    return true;
}

std::optional<Ticket> CloudTransport::downloadSettings(const Lifetime& owner, std::string_view appid,
                                                       std::string_view gcid, OnDownloaded onDone) {
    if (appid.empty() || gcid.empty()) return std::nullopt;
    WebRequest request{
        .method = WebMethod::Post,
        .url = fmt::format("{}{}?pswd={}&{}", server, DOWNLOAD_PATH,
                           percentEncode(build_settings::DOWNLOAD_PASSWORD), playerQuery(appid, gcid)),
        .downloadTo = copyPath()};
    // Captures the system UI instead of the transport, because the request follows the owner's
    // lifetime and not the transport's. The activity indicator is switched off only when nothing
    // was saved; after a saved copy it is left as it is.
    const auto finish = [&systemUi = engine.systemUi,
                         onDone = std::move(onDone)](const WebResponse& response) {
        if (!response.saved) systemUi.setActivityIndicator(false);
        if (onDone) onDone(resultOf(response), response);
    };
    return engine.web.request(owner, std::move(request), finish);
}

Path CloudTransport::copyPath() const {
    return engine.host.directories.temporary / SettingsManager::FILE_NAME;
}

void CloudTransport::printOutcome(const WebResponse& response) const {
    if (response.isError) {
        engine.host.console << "Network Error.\n";
    } else {
        engine.host.console << fmt::format("Upload ended...\nStatus:\t{}\nResponse:\t{}\n", response.status,
                                           response.body);
    }
}

}  // namespace velmora
