#pragma once

#include <string>
#include <vector>

#include "platform/lifetime.h"

namespace velmora {

class Core;
class GameNetwork;

/// Reports achievements and high scores to the phone's own game network.
class GameNetworksManager {
public:
    using Callback = std::function<void()>;

    explicit GameNetworksManager(Core& core);

    /// The ids that are registered with the game network.
    std::vector<std::string> AchievementItems;

    /// Call it before the application's start event, at which an iOS device logs in.
    void init();
    /// Answers at once, and once more when the next login answer comes.
    void checkGameCenterLogin(const Lifetime& owner, Callback onSuccess, Callback onFailure = {});
    bool loggedIntoGC() const { return loggedIn; }

    // Each tells whether the game network was asked.
    /// An achievement is reported once at most: one that is reached while logged out, never.
    bool unlock(const std::string& id);
    bool setScore(double score);
    bool showBoard();

private:
    GameNetwork* service() const;
    void onLogin(bool succeeded);

    Lifetime lifetime;
    Core& core;
    bool loggedIn = false;
    Callback awaitsSuccess;
    Callback awaitsFailure;
};

}  // namespace velmora
