#pragma once

#include "screens/screen.h"
#include "ui/ui_customlist.h"

namespace velmora {

/// An achievement as it stood when the screen was opened.
struct AchievementEntry {
    AchievementDefinition achievement;
    Achievements::Standing standing;

    bool isDone() const { return standing.progress >= achievement.max; }
};

/// What the screen lists, in the order of `sort`: the achievements that follow none, or a completed one.
/// One that follows an achievement which the table lacks is listed, and the fault logged.
std::vector<AchievementEntry> achievementsInSight(const Table<AchievementDefinition>& achievementData,
                                                  Achievements& achievements, Log& log);

/// Lists the achievements that the player can see, with their progress, and pays each one's reward once.
class AchievementScene final : public Screen {
public:
    using Screen::Screen;

private:
    using Entry = AchievementEntry;
    using List = CustomList<Entry>;

    void create() override;
    TuiObject& makeRow(List& list, int index, const Entry& entry);
    void showReward(TuiObject& row, const NamedAmount& piece);
    /// Hides the claim button of every row whose reward is not due.
    void update();
    void claim(int index);
    PipeTable claims() const;

    Handle<List> list;
};

}  // namespace velmora
