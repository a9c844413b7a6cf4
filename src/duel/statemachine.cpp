/*
 * Tells the listener of each switch and each frame, and keeps at most one switch waiting for the
 * next frame.
 */
#include "duel/statemachine.h"

#include <algorithm>

namespace velmora {

bool StateMachine::inState(std::span<const int> states) const {
    return std::ranges::find(states, current) != states.end();
}

void StateMachine::switchState(int state) {
    if (finished || !listener) return;
    const int previous = current;
    // The old state is still current while the listener hears of the leave.
    listener({.phase = Phase::Leave, .prevState = previous, .nextState = state});
    current = state;
    listener({.phase = Phase::Change, .prevState = previous, .curState = state});
}

bool StateMachine::switchStatePlus(bool condition, int state) {
    if (condition) switchState(state);
    return condition;
}

bool StateMachine::nextSwitchStatePlus(bool condition, int state) {
    if (condition) nextSwitchState(state);
    return condition;
}

void StateMachine::enterFrame() {
    if (pending) {
        const int state = *pending;
        switchState(state);
        // A switch held back during this one is dropped with it.
        pending.reset();
    }
    // Comes after the held switch, so a state entered in this frame gets its first update at once.
    // `finished` stops switches but not updates.
    if (listener) listener({.phase = Phase::Update, .curState = current});
}

}  // namespace velmora
