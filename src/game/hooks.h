#pragma once

#include <functional>
#include <string>

namespace velmora {

/// What the rules need from the screen and from the game network. The application connects them; until it
/// does, each does nothing.
struct GameHooks {
    /// Shows the string of a key as a tip.
    std::function<void(const std::string& key)> showtip = [](const auto&) {};
    /// Shows the banner of an achievement that has just been completed.
    std::function<void(const std::string& id)> showAchievement = [](const auto&) {};
    /// Presents a new skill of the hero, who learns it when `onFinished` is called.
    std::function<void(const std::string& skillId, std::function<void()> onFinished)> showNewSkill =
        [](const auto&, const auto&) {};

    /// Empty when there is no player.
    std::function<std::string()> getGCPlayerID = [] { return std::string(); };
    /// `fraction` is of the achievement's target, and can exceed 1.
    std::function<void(const std::string& id, double fraction)> reportGCAchievement = [](const auto&,
                                                                                         double) {};
};

}  // namespace velmora
