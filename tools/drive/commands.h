#pragma once

#include <string>

#include "drive/driver.h"

namespace velmora {

/// Carries out one line of the driver's language and gives its answer, one line of JSON.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace velmora
