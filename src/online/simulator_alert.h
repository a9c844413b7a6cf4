#pragma once

#include "platform/system_ui.h"

namespace velmora {

/// The question that stands in for an outside service in the simulator.
inline Alert simulatorAlert(std::string title, const std::string& subject,
                            std::function<void(bool yes)> onAnswer) {
    return {.title = std::move(title),
            .message = subject + " succeed or not?",
            .buttons = {"YES", "NO"},
            .onAnswer = [onAnswer = std::move(onAnswer)](int button) { onAnswer(button == 1); }};
}

}  // namespace velmora
