#pragma once

#include "core/cloud_transport.h"
#include "game/hooks.h"

namespace velmora {

class Achievements;
class Core;

/// Why the progress is being sent.
enum class UploadMoment {
    Play,     ///< A save during play: at most one upload every half minute.
    Leaving,  ///< A suspend or the exit, after which the player may not come back here.
};

/// Keeps the cloud's copy of the progress up to date during play. Fetching it is the login's affair.
class CloudSync {
public:
    /// The setting that tells the next login to send the new game rather than fetch the old one.
    static constexpr std::string_view FORCE_UPLOAD = "force_upload";

    CloudSync(Core& core, Achievements& achievements, const GameHooks& hooks);

    /// Reads the cloud's copy, keeps its grants, and then sends the local one. A copy that could not be
    /// fetched, or that has been saved more often on any device, is left alone for the next login. `onDone`
    /// runs only when the cloud has taken the upload. False when a sync is running already; a suspend or the
    /// exit then has that sync send whatever it finds afterwards.
    bool upload(std::function<void()> onDone = {}, UploadMoment moment = UploadMoment::Play);
    /// Wipes the progress, here and in the cloud.
    void restart();

    /// Lets this run send the progress: its player has signed in, and the login has merged the cloud's copy
    /// into the game here, or sent a new game over it. Until then the game here may be one that the cloud
    /// has never seen, such as a guest's or a lost one begun afresh.
    void link() { linked = true; }
    /// Nothing more goes up until the next sign-in links the run again.
    void unlink() { linked = false; }
    bool isUploading() const { return uploading; }

private:
    /// Also takes over the grants of a copy that may be overwritten.
    bool mayOverwrite(DownloadResult result);
    /// False when nothing went out.
    bool send(const std::string& player, bool force, std::function<void()> onDone);
    void finish();

    Core& core;
    Achievements& achievements;
    const GameHooks& hooks;
    Lifetime requests;
    bool linked = false;
    bool uploading = false;
    /// A suspend or the exit came while a sync was running.
    bool leavingMeanwhile = false;
    /// The save count of the document that the running sync sent.
    double sentSaves = 0;
};

}  // namespace velmora
