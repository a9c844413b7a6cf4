#pragma once

#include "platform/clock.h"
#include "platform/web.h"

namespace velmora {

class Engine;

/// The end of an upload that was sent.
struct UploadResult {
    std::optional<std::string> body;  ///< The answer, whatever its status; none after a network error.
    bool stored = false;              ///< The status says that the server took the copy.
};

/// The end of a download.
enum class DownloadResult {
    Saved,   ///< The copy is in the temporary directory.
    NoCopy,  ///< The server has none for this player.
    Failed,  ///< Could not ask, or could not keep the answer. The server may well have a copy.
};

/// Carries the settings document's temporary copy to and from the server. When to do so is the caller's
/// affair.
class CloudTransport {
public:
    static constexpr std::string_view UPLOAD_PATH = "/cloud/sync.php";
    static constexpr std::string_view DOWNLOAD_PATH = "/cloud/get.php";
    /// Seconds from one upload to the next that is not forced.
    static constexpr Epoch UPLOAD_INTERVAL = 30;

    using OnUploaded = std::function<void(const UploadResult&)>;
    using OnDownloaded = std::function<void(DownloadResult, const WebResponse&)>;

    /// `server` is a scheme and a host.
    CloudTransport(Engine& engine, std::string server);

    /// Whether `uploadSettings` would send now.
    bool wouldUpload(std::string_view appid, std::string_view gcid, bool force) const;
    /// False when nothing is sent (too soon, or an empty id); `onDone` is then never called.
    /// The upload goes on when its owner ends; only the callback is dropped.
    bool uploadSettings(const Lifetime& owner, std::string_view appid, std::string_view gcid,
                        OnUploaded onDone = {}, bool force = false);
    /// None when nothing is sent (an empty id); `onDone` is then never called.
    std::optional<Ticket> downloadSettings(const Lifetime& owner, std::string_view appid,
                                           std::string_view gcid, OnDownloaded onDone = {});

private:
    Path copyPath() const;
    void printOutcome(const WebResponse& response) const;

    Lifetime lifetime;
    Engine& engine;
    std::string server;
    std::optional<Epoch> lastUpload;
};

}  // namespace velmora
