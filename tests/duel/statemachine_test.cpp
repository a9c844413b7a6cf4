/*
 * Checks which events a state machine sends and in what order, and when a switch happens: at once
 * with switchState, or at the next enterFrame with nextSwitchState. A Recorder owns the machine,
 * logs its events as text and lets a test react to them from inside the callback.
 */
#include "duel/statemachine.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every event as "leave 0>1", "change 0>1" or "update 1".
struct Recorder {
    std::vector<std::string> events;
    // Called after the event is logged, so events caused by a reaction stand behind their cause.
    std::function<void(StateMachine&, const StateMachine::Event&)> react;
    // The callback keeps this and uses the two members above, so they are declared first and a
    // Recorder must stay where it was built.
    StateMachine machine{[this](const StateMachine::Event& event) {
        using enum StateMachine::Phase;
        if (event.phase == Leave)
            events.push_back(fmt::format("leave {}>{}", event.prevState, event.nextState));
        if (event.phase == Change)
            events.push_back(fmt::format("change {}>{}", event.prevState, event.curState));
        if (event.phase == Update) events.push_back(fmt::format("update {}", event.curState));
        if (react) react(machine, event);
    }};
};

TEST(StateMachineTest, ASwitchLeavesThenEntersEvenTheSameState) {
    Recorder rig;
    EXPECT_EQ(rig.machine.currentState(), StateMachine::NO_STATE);
    rig.machine.switchState(0);
    rig.machine.switchState(0);
    EXPECT_THAT(rig.events, ElementsAre("leave -1>0", "change -1>0", "leave 0>0", "change 0>0"));
    EXPECT_TRUE(rig.machine.inState(0));
    EXPECT_TRUE(rig.machine.inState(std::vector{3, 0}));
    EXPECT_FALSE(rig.machine.inState(std::vector<int>{}));
}

TEST(StateMachineTest, OnlyTheLastHeldSwitchIsMadeAtTheNextFrame) {
    Recorder rig;
    rig.machine.nextSwitchState(1);
    EXPECT_FALSE(rig.machine.nextSwitchStatePlus(false, 3));
    EXPECT_TRUE(rig.machine.nextSwitchStatePlus(true, 2));
    EXPECT_THAT(rig.events, IsEmpty());
    rig.machine.enterFrame();
    // The held switch was used up by the first frame, which switched and then updated. This one
    // just updates.
    rig.machine.enterFrame();
    EXPECT_THAT(rig.events, ElementsAre("leave -1>2", "change -1>2", "update 2", "update 2"));
}

TEST(StateMachineTest, ASwitchFromAChangeNestsAndHasTheLastWord) {
    Recorder rig;
    rig.react = [](StateMachine& machine, const StateMachine::Event& event) {
        // The inner switch runs to its end inside the change to 4, so update reports 1 and state 4
        // gets none.
        if (event.phase == StateMachine::Phase::Change && event.curState == 4) machine.switchState(1);
        // A switch held back while a held one is made is dropped with it.
        if (event.phase == StateMachine::Phase::Change && event.curState == 1) machine.nextSwitchState(5);
    };
    rig.machine.nextSwitchState(4);
    rig.machine.enterFrame();
    rig.machine.enterFrame();
    EXPECT_THAT(rig.events,
                ElementsAre("leave -1>4", "change -1>4", "leave 4>1", "change 4>1", "update 1", "update 1"));
    EXPECT_EQ(rig.machine.currentState(), 1);
}

TEST(StateMachineTest, AFinishedMachineStays) {
    Recorder rig;
    rig.machine.switchState(2);
    rig.machine.finished = true;
    // The result repeats the condition and does not tell whether a switch was made.
    EXPECT_TRUE(rig.machine.switchStatePlus(true, 3));
    EXPECT_FALSE(rig.machine.switchStatePlus(false, 3));
    EXPECT_EQ(rig.machine.currentState(), 2);
}

}  // namespace
}  // namespace velmora
