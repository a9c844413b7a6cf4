#pragma once

#include <set>

#include "core/cloud_transport.h"
#include "core/mgr_settings.h"
#include "game/cloud_history.h"
#include "game/hooks.h"

namespace velmora {

class Achievements;
class Core;
class Properties;

/// Why the progress is being sent.
enum class UploadMoment {
    Play,     ///< A save during play: at most one upload every half minute.
    Leaving,  ///< A suspend or the exit, after which the player may not come back here.
};

/// What a sign-in leaves to the player before the game can go on.
struct CloudQuestion {
    enum class Kind {
        None,        ///< Nothing: the game goes on.
        Unreadable,  ///< The cloud's copy cannot be read: whether the game here should replace it.
        WhichGame,   ///< Both games moved on, or they share no history: which one to play.
    };
    Kind kind = Kind::None;
    GameSummary here;
    GameSummary cloud;
};

/// The player's answer to a `CloudQuestion`.
enum class CloudChoice {
    KeepHere,   ///< The game here goes up; the cloud's copy is kept beside the save.
    TakeCloud,  ///< The cloud's game is played here; the game here is kept beside the save.
    LeaveBoth,  ///< Nothing goes up in this run.
};

/// Keeps the game here and the cloud's copy in step. A game is replaced without a question only by one that
/// continues it; otherwise the player chooses, and the game not chosen is kept beside the save. The player
/// hears that the game is synced only once the cloud holds it.
class CloudSync {
public:
    CloudSync(Core& core, Properties& properties, Achievements& achievements, const GameHooks& hooks);

    /// Fetches the cloud's copy and merges it by the games' history. `onReady` runs once the game here is
    /// the one to play, or with the question that only the player can answer; then `answer` goes on.
    void signIn(std::function<void(const CloudQuestion&)> onReady);
    void answer(CloudChoice choice);

    /// Sends the game here when it continues the cloud's copy, and keeps the cloud's grants. `onDone` runs
    /// only when the cloud has taken the upload. False when a sync is running already; a suspend or the exit
    /// then has that sync send whatever it finds afterwards.
    bool upload(std::function<void()> onDone = {}, UploadMoment moment = UploadMoment::Play);
    /// Begins a new game here; a signed-in player's goes up at once, a guest's stays here.
    void restart();

    /// Nothing more goes up until the next sign-in links the run again.
    void unlink() { linked = false; }
    bool isUploading() const { return uploading; }
    const CloudHistory& history() const { return cloudHistory; }

private:
    /// What became of a download.
    struct Fetched {
        enum class Kind { Failed, NoCopy, Unreadable, Readable } kind = Kind::Failed;
        std::optional<CloudCopy> copy;
    };

    Fetched fetched(DownloadResult result);
    void onSignInDownloaded(DownloadResult result);
    /// Ends a sign-in whose verdict needs no question, with the cloud's copy that is `waiting`.
    void settle(CloudVerdict verdict);
    bool mayReplaceCloud(const Fetched& got);
    void take(const CloudCopy& copy);
    /// The game here is the cloud's: the two histories become one.
    void joinHistory(const Json& cloud);
    /// Keeps the grants that the server left in the cloud's copy, which an upload would otherwise overwrite.
    void joinGrants(const Json& cloud);
    /// Adds the server's grants of the cloud's last copy to the game here. False when there were none.
    bool applyGrants();
    /// Sends the game here at once and tells the player how it went.
    void sendAndTell(const Json* replacing = nullptr);
    /// False when nothing went out.
    bool send(bool force, std::function<void(bool stored)> onDone, const Json* replacing = nullptr);
    void stampRevision(const Json* replacing);
    void notePlay();
    void finish();
    void tellSynced() const;
    void tellKeptHere();

    Core& core;
    Properties& properties;
    Achievements& achievements;
    const GameHooks& hooks;
    CloudHistory cloudHistory;
    Lifetime requests;
    /// The player has signed in in this run, so that the game may go up.
    bool linked = false;
    bool uploading = false;
    /// A suspend or the exit came while a sync was running.
    bool leavingMeanwhile = false;
    /// The player has heard in this run that the game stays here.
    bool toldKeptHere = false;
    /// The game as the running sync sent it.
    std::string sentDigest;
    /// Revisions drawn by this run.
    std::set<std::string, std::less<>> ownRevisions;
    /// The cloud's copy while the player is asked about it.
    std::optional<CloudCopy> waiting;
    std::function<void(const CloudQuestion&)> onSignedIn;
};

}  // namespace velmora
