/*
 * Plays steps by chaining tweens: each timed step starts one tween, whose completion continues
 * with the step after it. The completion callback holds the chain, while a `Transition` only
 * observes it. Once no tween refers to the chain, it goes and the handle has nothing left to
 * cancel.
 */
#include "core/transitionSP.h"

#include <algorithm>

#include "platform/display/display_object.h"

namespace velmora {

/// A sequence at work. It is kept alive by its running tween.
struct Transition::Chain : std::enable_shared_from_this<Chain> {
    Handle<DisplayObject> target;
    std::vector<TargetedStep> steps;
    std::function<void()> onDone;
    bool loop = false;
    Ticket tween;

    // Applies steps of time 0 in a row and returns at the first timed one, whose completion calls
    // this again. The sequence's own target is checked before every step, even one that moves
    // another object.
    void runFrom(std::size_t first) {
        for (std::size_t i = first; target && i < steps.size(); ++i) {
            DisplayObject* object = steps[i].target.value_or(target).get();
            if (!object) return;
            if (takesTime(steps[i])) return start(*object, i);
            steps[i].step.assignTo(*object);
        }
        if (!target) return;
        if (!loop) {
            if (onDone) onDone();
        } else if (std::ranges::any_of(steps, takesTime)) {  // A loop that takes no time would hang the game.
            // Goes no deeper than one more call, because the check above guarantees a timed step
            // at which to stop.
            runFrom(0);
        }
    }

private:
    static bool takesTime(const TargetedStep& entry) { return entry.step.time != Millis::zero(); }

    void start(DisplayObject& object, std::size_t index) {
        // Works on a copy, since a loop needs the step again.
        Tween step = steps[index].step;
        step.onComplete = [self = shared_from_this(), index] { self->runFrom(index + 1); };
        // Replaces the ticket of the previous step, so that `cancel` reaches the tween that is
        // running now.
        tween = object.tween(std::move(step));
    }
};

Ticket Transition::tween() const {
    const auto running = chain.lock();
    return running ? running->tween : Ticket();
}

Transition transitionSP::to(DisplayObject& target, std::vector<TransitionStep> steps,
                            std::function<void()> onDone, bool loop) {
    std::vector<TargetedStep> onTarget;
    onTarget.reserve(steps.size());
    for (TransitionStep& step : steps) {
        onTarget.push_back({std::move(step)});
    }
    return toTargets(target, std::move(onTarget), std::move(onDone), loop);
}

Transition transitionSP::toTargets(DisplayObject& target, std::vector<TargetedStep> steps,
                                   std::function<void()> onDone, bool loop) {
    const auto chain = std::make_shared<Transition::Chain>();
    chain->target = target;
    chain->steps = std::move(steps);
    chain->onDone = std::move(onDone);
    chain->loop = loop;
    // The local pointer keeps the chain alive during this call. If no tween was started, the chain
    // ends with the function and the handle returned is already empty.
    chain->runFrom(0);
    return Transition(chain);
}

void transitionSP::cancel(const Transition& handle) {
    handle.tween().cancel();
}

}  // namespace velmora
