#pragma once

#include "core/cloud_transport.h"
#include "game/hooks.h"

namespace velmora {

class Achievements;
class Core;

/// Keeps the cloud's copy of the progress up to date during play. Fetching it is the login's affair.
class CloudSync {
public:
    /// The setting that tells the next login to send the new game rather than fetch the old one.
    static constexpr std::string_view FORCE_UPLOAD = "force_upload";

    CloudSync(Core& core, Achievements& achievements, const GameHooks& hooks);

    /// Reads the cloud's copy, keeps its grants, and then sends the local one. A copy that could not be
    /// fetched, or that has been saved more often on any device, is left alone for the next login. `onDone`
    /// runs only when the cloud has taken the upload. False when a sync is running already.
    bool upload(std::function<void()> onDone = {});
    /// Wipes the progress, here and in the cloud.
    void restart();

    bool isUploading() const { return uploading; }

private:
    /// Also takes over the grants of a copy that may be overwritten.
    bool mayOverwrite(DownloadResult result);
    /// False when nothing went out.
    bool send(const std::string& player, bool force, std::function<void()> onDone);

    Core& core;
    Achievements& achievements;
    const GameHooks& hooks;
    Lifetime requests;
    bool uploading = false;
};

}  // namespace velmora
