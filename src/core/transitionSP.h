#pragma once

#include <vector>

#include "platform/display/handle.h"
#include "platform/display/tween.h"

namespace velmora {

/// One step of a sequence. A time of 0 sets the values at once; a step with only a time is a pause.
/// Its own `onComplete` is not called.
using TransitionStep = Tween;

/// A step that may move another object than the sequence's own.
struct TargetedStep {
    TransitionStep step;
    std::optional<Handle<DisplayObject>> target;
};

/// A handle to a tween sequence. It is safe to keep after the sequence has ended; dropping it cancels
/// nothing.
class Transition {
public:
    struct Chain;

    Transition() = default;
    explicit Transition(std::weak_ptr<Chain> chain) : chain(std::move(chain)) {}

    /// The tween of the step that is running; not pending when none is.
    Ticket tween() const;

private:
    std::weak_ptr<Chain> chain;
};

/// Plays tweens one after another. A sequence ends, without its callback, when an object that it moves is
/// removed.
namespace transitionSP {

/// Leading steps of time 0 have been applied when this returns. A loop never calls `onDone`.
Transition to(DisplayObject& target, std::vector<TransitionStep> steps, std::function<void()> onDone = {},
              bool loop = false);
/// The same, for steps that name objects of their own.
Transition toTargets(DisplayObject& target, std::vector<TargetedStep> steps,
                     std::function<void()> onDone = {}, bool loop = false);

/// Leaves the object where it is; no later step runs, and neither does `onDone`.
void cancel(const Transition& handle);

}  // namespace transitionSP
}  // namespace velmora
