#pragma once

#include <string>
#include <vector>

#include "core/json.h"
#include "game/amount.h"

namespace velmora {

class Properties;

/// Where a copy of the game comes from: the revision drawn when it went up, and the revisions that it
/// continues. The copy carries it, so whichever computer reads the copy reads the same history.
struct CopyHistory {
    /// Empty for a game that has never been sent or taken.
    std::string rev;
    /// The revisions at which earlier runs took the game over, newest first. A computer's last revision
    /// before another took over is here for long, however much the other then plays.
    std::vector<std::string> lineage;
    /// Every earlier revision, newest first, for a while.
    std::vector<std::string> recent;
    /// The game as it was when `rev` was sent or taken, to tell whether it has been played since.
    std::string digest;

    static CopyHistory of(const Json& document);
    /// Whether the game that this history belongs to went on from the revision `other`.
    bool continues(std::string_view other) const;
};

/// What a sync does with the game here and the cloud's copy.
enum class CloudVerdict {
    Same,       ///< Both hold one game.
    SendHere,   ///< The game here continues the cloud's.
    TakeCloud,  ///< The cloud's continues the game here, which has not been played since.
    Ask,        ///< Both have moved on, or they share no history: only the player can choose.
};

/// What a player recognises of a game.
struct GameSummary {
    int landLevel = 1;
    Amount medal = 1;
    Amount coins = 0;
    Amount gems = 0;
    /// None for a game saved before the game kept the time.
    std::optional<Epoch> playedAt;
};

/// Tells games apart by what the player did in them, and keeps the history that their copies carry.
class CloudHistory {
public:
    static constexpr std::string_view REV = "cloud_rev";
    static constexpr std::string_view LINEAGE = "cloud_lineage";
    static constexpr std::string_view RECENT = "cloud_recent";
    static constexpr std::string_view DIGEST = "cloud_digest";
    /// When the player last changed the game, and how it was then.
    static constexpr std::string_view PLAYED_AT = "played_at";
    static constexpr std::string_view PLAYED_DIGEST = "played_digest";

    explicit CloudHistory(const Properties& properties) : properties(properties) {}

    /// Equal for two documents in which the player has done the same: starts, the clock, the view, mushrooms
    /// that grew wild and productions that ended by themselves leave it alone.
    std::string digestOf(const Json& document) const;
    /// Whether anything has been played in it: nothing can be before the opening film has been seen.
    bool holdsGame(const Json& document) const;
    CloudVerdict judge(const Json& here, const Json& cloud) const;
    GameSummary summarize(const Json& document) const;

    /// The history of the copy that is about to go up from `here`. `ownRun` tells whether the game's last
    /// revision was drawn by this run; `replacing`, a copy that the player chose this game over, so that the
    /// computer that wrote it takes this one without asking.
    static CopyHistory next(const Json& here, const std::string& digest, bool ownRun, Epoch now,
                            const Json* replacing = nullptr);
    /// The history's keys in a settings document.
    static Json fieldsOf(const CopyHistory& history);

private:
    std::string landDigest(const std::string& land) const;

    const Properties& properties;
};

}  // namespace velmora
