#pragma once

#include <functional>

#include "board/lines.h"

namespace velmora {

class Board;

enum class GameState {
    Nan,          ///< Built, not started.
    Normal,       ///< Still, and waiting for a move.
    Realign,      ///< Tiles slide to their cells.
    Matching,     ///< Looking for lines.
    Eliminating,  ///< Cleared tiles fade.
    Eliminated,   ///< Gravity and refill.
};

inline constexpr GameState GAMESTATE_NAN = GameState::Nan;
inline constexpr GameState GAMESTATE_NORMAL = GameState::Normal;
inline constexpr GameState GAMESTATE_REALIGN = GameState::Realign;
inline constexpr GameState GAMESTATE_MATCHING = GameState::Matching;
inline constexpr GameState GAMESTATE_ELIMINATING = GameState::Eliminating;
inline constexpr GameState GAMESTATE_ELIMINATED = GameState::Eliminated;

enum class BoardPhase {
    Matched,       ///< `items` were cleared: a group, a tapped bomb, or one cell of a bomb's chain.
    OnSwitched,    ///< A move was made: a swap (not a swap back), or a tap on a bomb.
    ItemChanged,   ///< A tile became `newCategory` where it lies.
    StateChanged,  ///< The board is about to go from `lastState` to `state`; the listener must not change it.
    NoMoreMove,    ///< Sent on every frame until the listener calls `refresh`.
    Unsettled,     ///< Sent once, when so many reshuffles in a row found no move that the board has stopped.
};

/// What a board tells its scene. The listener is called from inside the board's operations.
struct BoardEvent {
    BoardPhase phase;
    Board& ge;
    TileGroup items;
    std::string newCategory;
    GameState state = GAMESTATE_NAN;
    GameState lastState = GAMESTATE_NAN;

    /// The board has come to rest: after `go`, and after each move with all that it set off.
    bool isRest() const { return phase == BoardPhase::StateChanged && state == GAMESTATE_NORMAL; }
};

using BoardListener = std::function<void(const BoardEvent&)>;

}  // namespace velmora
