#pragma once

#include <functional>
#include <string>

#include "platform/geometry.h"

namespace velmora {

/// Something that has happened in a battle.
struct BattleEvent {
    enum class Phase {
        // From the world's objects.
        onUpdateDistance,
        onMonsterKilled,
        onCoinCollected,
        onSoulCollected,
        // From the engine.
        onInited,
        onStageProgress,
        onBossAdded,
        onLevelClear,
        onPaused,
        onResumed,
    };

    Phase phase = Phase::onInited;
    double distance = 0;  ///< With `onUpdateDistance`.

    // With `onMonsterKilled`.
    std::string monsterId;
    Point position;
    bool isBoss = false;

    // With `onInited` and `onStageProgress`.
    int monster_killed = 0;
    int monster_amount = 0;
};

using BattleListener = std::function<void(const BattleEvent&)>;

}  // namespace velmora
