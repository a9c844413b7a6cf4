#pragma once

#include "board/ge_match3.h"
#include "drive/driver.h"
#include "platform/random.h"

namespace velmora {

/// Plays the board of the current scene by touches. An operation that finds no board, or waits in vain,
/// throws.
class BoardPlayer {
public:
    explicit BoardPlayer(Driver& driver) : driver(driver) {}

    Board& board() const;
    /// The board is still and takes touches.
    bool canMove() const;
    /// Waits for the player's turn, for an overlay or for the board's scene to go; true in the first case.
    bool waitForTurn();

    /// Drags the hinted tile, or taps the bomb.
    void play(const Hint& hint);
    /// The move that clears most, counting a tile of the `wanted` categories above all others.
    void playFor(const std::set<std::string>& wanted);
    /// Any move that clears a tile of the `wanted` categories, drawn from `chance`; any move at all when none
    /// does.
    void playAnyFor(const std::set<std::string>& wanted, Random& chance);
    /// A swap that makes no line, and so only uses up the move.
    void wasteMove();

    /// Closes a level board's goal panel and tutorials, and waits for the first turn.
    void start();
    /// These play a started level board, closing the bomb tutorial, until the scene is left or the failure
    /// overlay opens. `playForGoals` gives true when that was not a failure.
    bool playForGoals();
    /// The same, with any move that serves a goal.
    bool playAnyForGoals(Random& chance);
    void lose();

private:
    void playOut(const std::function<void()>& move);
    /// False when there is no goal panel or tutorial to close.
    bool closeOverlay();
    /// The categories whose panels do not show a full count.
    std::set<std::string> unmetGoals() const;

    Driver& driver;
};

}  // namespace velmora
