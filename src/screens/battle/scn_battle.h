#pragma once

#include "battle/gameengine.h"
#include "screens/battle/scn_victory.h"
#include "widgets/quest_giver.h"

namespace velmora {

/// Runs one side-view battle under its counters. A won one goes on to "scn_victory", any other to the map.
class BattleScene final : public Screen {
public:
    using Screen::Screen;

private:
    enum class Stage { Fighting, Won, Leaving };

    void create() override;
    void onBattleEvent(const BattleEvent& event);
    void update();
    void pause();
    void lose();
    void leave();

    BattleParams battle;
    VictoryParams summary;
    Stage stage = Stage::Fighting;
    Handle<GameEngine> ge;
    ProgressBar health;
    ProgressBar progress;
};

}  // namespace velmora
