#pragma once

#include "game/hooks.h"
#include "game/properties.h"

namespace velmora {

/// Counts what the player does, and follows the achievements that watch those counts.
class Achievements {
public:
    /// How far one achievement has come.
    struct Standing {
        Amount progress = 0;
        bool completed = false;
    };

    Achievements(const Table<AchievementDefinition>& achievementData, Properties& properties,
                 const GameHooks& hooks)
        : achievementData(achievementData), properties(properties), hooks(hooks) {}

    /// Adds to the property "sum_" followed by the statistic's name.
    void sum(std::string_view statistic, Amount amount = 1);
    /// Hands a property's new value to the open achievements that watch it. False when there are none.
    bool monitorAchievement(std::string_view property, Amount value);
    /// Sets the progress in memory; it is stored with the next `monitorAchievement` that finds work.
    void achieve(const std::string& id, Amount value);
    Standing standing(std::string_view id);

    /// Stores the progress of all.
    void setAchievementProgress();
    PipeTable getAchievementProgress() const;
    /// Takes the stored progress over. A login calls it, as it may have replaced the settings document.
    void initAchievement();
    /// Drops the progress held in memory.
    void forget() { loaded.reset(); }

private:
    using Standings = std::map<std::string, Standing, std::less<>>;

    /// Loads them at the first use, so that counting before a login cannot overwrite what is stored.
    Standings& standings();

    const Table<AchievementDefinition>& achievementData;
    Properties& properties;
    const GameHooks& hooks;
    std::optional<Standings> loaded;
};

}  // namespace velmora
