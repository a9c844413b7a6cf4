#pragma once

#include <optional>

#include "game/amount.h"
#include "platform/clock.h"

namespace velmora {

class GameManager;

/// What the goblin hut on the home land earns while the game is away, from the first absence that the
/// player has not claimed.
struct OfflineEarnings {
    static constexpr std::string_view SINCE = "last_suspend_time";

    Amount mushrooms = 0;
    Amount coins = 0;
    Amount gems = 0;

    /// Marks the start of an absence, unless an earlier one is still unclaimed.
    static void noteAbsence(GameManager& mgr_game, Epoch now);
    /// None when nothing is owed: no hut on the home land, no absence, or one of two minutes or less.
    static std::optional<OfflineEarnings> owed(const GameManager& mgr_game, Epoch now);

    /// Pays the earnings and ends the absence, in one save. Mushrooms fill the store up to its limit, while
    /// the counters count all that was earned.
    void pay(GameManager& mgr_game) const;

    bool operator==(const OfflineEarnings&) const = default;
};

}  // namespace velmora
