#pragma once

#include "screens/screen.h"
#include "ui/ui_customlist.h"

namespace velmora {

/// Lists the achievements that the player can see, with their progress, and pays each one's reward once.
class AchievementScene final : public Screen {
public:
    using Screen::Screen;

    /// An achievement as it stood when the screen was opened.
    struct Entry {
        AchievementDefinition achievement;
        Achievements::Standing standing;

        bool isDone() const { return standing.progress >= achievement.max; }
    };

private:
    using List = CustomList<Entry>;

    void create() override;
    /// Those that follow no achievement, or one that is completed, by their place in the table.
    std::vector<Entry> visibleEntries();
    bool isUnlocked(const AchievementDefinition& achievement);
    TuiObject& makeRow(List& list, int index, const Entry& entry);
    void showReward(TuiObject& row, const NamedAmount& piece);
    /// Hides the claim button of every row whose reward is not due.
    void update();
    void claim(int index);
    PipeTable claims() const;

    Handle<List> list;
};

}  // namespace velmora
