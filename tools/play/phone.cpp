/*
 * Starts the game and replaces it on a restart, carrying over its clock and its missing lines.
 */
#include "play/phone.h"

#include "drive/game_state.h"

namespace velmora {

Phone::Phone(DriverOptions options)
    : options(std::move(options)), game(std::make_unique<Driver>(this->options)) {}

void Phone::restart(std::chrono::seconds away) {
    // The missing lines and the clock are read first, since the reset destroys the game that holds
    // them. The old game is closed before the new one opens the same folder.
    missedBefore += missingLines(game->app.engine);
    options.now = game->clock.now() + away.count();
    game.reset();
    game = std::make_unique<Driver>(options);
    ++started;
}

std::string Phone::missing() const {
    return missedBefore + missingLines(game->app.engine);
}

}  // namespace velmora
