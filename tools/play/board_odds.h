#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace velmora {

/// How many of a production's boards were won.
struct BoardOdds {
    std::string productionId;
    int won = 0;
    int played = 0;
};

/// Plays each of every production's boards `times` times, straight from its text and as the bot plays them:
/// any move that serves a goal, no items. The pool's boards, which collect rather than win, are left out.
std::vector<BoardOdds> measureBoardOdds(Driver& driver, int times, std::uint64_t seed);

void printBoardOdds(std::ostream& out, const std::vector<BoardOdds>& odds);

}  // namespace velmora
