#pragma once

#include "drive/driver.h"

namespace velmora {

/// The one device that a run plays on: the game that runs there now, which closing and starting again
/// replaces on the same folder, with the clock going on.
class Phone {
public:
    explicit Phone(DriverOptions options);

    Driver& driver() const { return *game; }
    /// Closes the game, as its exit would, lets `away` pass and starts it again.
    void restart(std::chrono::seconds away);
    /// How often the game has been started.
    int starts() const { return started; }
    /// Everything that the game needed and did not find, in this start and the ones before.
    std::string missing() const;

private:
    DriverOptions options;
    std::unique_ptr<Driver> game;
    std::string missedBefore;
    int started = 1;
};

}  // namespace velmora
