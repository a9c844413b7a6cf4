#pragma once

#include <string_view>

#include "platform/screen.h"

/// What is fixed before any part of the game exists.
namespace velmora::config {

inline constexpr std::string_view APP_NAME = "Velmora";
inline constexpr std::string_view PACKAGE = "com.orbelle.velmoracn";
inline constexpr std::string_view MODE = "release";

/// The content area that every screen is laid out in, for a screen of this many pixels.
ScreenSetup screenFor(Size pixels);

/// Content units to a device pixel, before the content area is enlarged. Label outlines are this thick.
double screenScale(Size pixels);

}  // namespace velmora::config
