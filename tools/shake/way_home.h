#pragma once

#include <string>

#include "drive/driver.h"

namespace velmora {

/// Whether the hub is shown at rest, with nothing open over it.
bool isAtHub(Driver& driver);

/// Runs frames until no scene or overlay is changing, for at most a few seconds.
void settle(Driver& driver);

/// Presses what a player would press to get back to the hub: close, back, quit, continue, skip and the like,
/// and the buttons of an alert. Empty when the hub was reached; otherwise says where it got stuck.
/// `afterPress` runs after each press.
std::string goHome(Driver& driver, const std::function<void()>& afterPress = {});

}  // namespace velmora
