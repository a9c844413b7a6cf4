/*
 * An abstract interface to a phone's game service, for a platform to implement; the outcome of
 * logging in arrives through the listener given to init.
 */
#pragma once

#include <functional>
#include <string>

namespace velmora {

/// A phone's own achievements and leaderboards.
class GameNetwork {
public:
    using LoginListener = std::function<void(bool loggedIn)>;

    virtual ~GameNetwork() = default;

    virtual void init(LoginListener listener) = 0;
    virtual void unlockAchievement(const std::string& id, double percentComplete, bool showsBanner) = 0;
    virtual void setHighScore(const std::string& leaderboard, double score) = 0;
    virtual void showLeaderboards() = 0;
};

}  // namespace velmora
