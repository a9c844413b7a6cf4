#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/lifetime.h"

namespace velmora {

class Core;

/// Questions about the device and its screen, and two services of the system.
namespace sptools {

/// Also true in a simulator that is configured to pretend.
bool isiOS(const Core& core);
bool isRealiOS(const Core& core);
bool isApple(const Core& core);
bool isAndroid(const Core& core);
bool isWin(const Core& core);
bool isSimulator(const Core& core);
bool isiPad(const Core& core);
bool isiPhone(const Core& core);

/// The whole screen, letterbox bars included, in content units.
double RealScreenX(const Core& core);
double RealScreenY(const Core& core);
double RealScreenWidth(const Core& core);
double RealScreenHeight(const Core& core);

/// Prints the memory in use once a second.
Ticket startMemoryChecking(Core& core);
/// Asks a player above level 1 to rate the game, on every few calls, until they have or have declined.
void reviewAlert(Core& core, int playerLevel);

/// Calls an optional callback, and gives its result if it has one. What it throws travels on.
template <typename Result, typename... Parameters, typename... Args>
auto safe_call(std::string_view /*label*/, const std::function<void()>& /*errorHandler*/,
               const std::function<Result(Parameters...)>& function, Args&&... args) {
    if constexpr (std::is_void_v<Result>) {
        if (function) function(std::forward<Args>(args)...);
    } else {
        return function ? std::optional<Result>(function(std::forward<Args>(args)...)) : std::nullopt;
    }
}

}  // namespace sptools
}  // namespace velmora
