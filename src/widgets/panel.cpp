/*
 * Closes a panel once: the flag is raised before the steps start, so a second call changes nothing
 * and its callback is dropped.
 */
#include "widgets/panel.h"

#include <utility>

namespace velmora {

bool Panel::closeWith(DisplayObject& moved, std::vector<TransitionStep> steps,
                      std::function<void()> onClosed) {
    if (std::exchange(closing, true)) return false;
    // Stops an opening slide that is still running, which would work against the closing steps.
    moved.cancelTweens();
    transitionSP::to(moved, std::move(steps), [this, onClosed = std::move(onClosed)] {
        removeSelf();
        if (onClosed) onClosed();
    });
    return true;
}

}  // namespace velmora
