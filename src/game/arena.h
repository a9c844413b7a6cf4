#pragma once

#include "game/mgr_game.h"

namespace velmora {

/// The player's climb up the arena: the rivals grouped by medal into tiers, ordered by id within each, and
/// the player's place among them.
class ArenaLadder {
public:
    explicit ArenaLadder(GameManager& mgr_game) : mgr_game(mgr_game) {}

    /// The rivals of a tier in challenge order; none for a tier without rows.
    std::vector<const ArenaRec*> challenges(int tier) const;
    int medal() const;
    /// The challenge number to fight next within the tier.
    int current() const;
    /// True once after a win has raised the tier, which this clears.
    bool takeUpgrade();

    /// A won duel sends the player on to the row after the rival's; after the last row nothing changes.
    void win(const ArenaRec& rival);
    /// A lost duel leaves the sporeling dead and the ladder at its start.
    void lose();
    /// A duel run from loses the sporeling for good.
    void abandon();
    /// From the start of a duel to its end; a duel run from leaves it set.
    void setFighting(bool fighting);

private:
    void restart();

    GameManager& mgr_game;
};

}  // namespace velmora
