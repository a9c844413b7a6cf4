#pragma once

#include <functional>
#include <optional>
#include <span>

namespace velmora {

/// A state machine that keeps only the current state: its owner's listener hears every switch as a
/// "leave" and then a "change", and an "update" on each frame, and decides everything else.
class StateMachine {
public:
    static constexpr int NO_STATE = -1;

    enum class Phase { Leave, Change, Update };

    /// `prevState` and `nextState` for a leave; `prevState` and `curState` for a change; `curState` for an
    /// update.
    struct Event {
        Phase phase;
        int prevState = NO_STATE;
        int nextState = NO_STATE;
        int curState = NO_STATE;
    };

    using Listener = std::function<void(const Event&)>;

    explicit StateMachine(Listener listener) : listener(std::move(listener)) {}

    int currentState() const { return current; }
    bool inState(int state) const { return current == state; }
    bool inState(std::span<const int> states) const;

    /// Leaves the current state and enters this one at once, even when it is the same. A switch from inside
    /// the listener nests, so the innermost one has the last word.
    void switchState(int state);
    /// Switches when the condition holds, and gives it back.
    bool switchStatePlus(bool condition, int state);
    /// Holds a switch back until the next frame, in place of any held before.
    void nextSwitchState(int state) { pending = state; }
    bool nextSwitchStatePlus(bool condition, int state);
    /// Once a frame: performs the held switch, then tells the listener of the frame.
    void enterFrame();

    /// While this is set, nothing switches.
    bool finished = false;

private:
    Listener listener;
    int current = NO_STATE;
    std::optional<int> pending;
};

}  // namespace velmora
