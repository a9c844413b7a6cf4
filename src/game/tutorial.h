#pragma once

#include "game/properties.h"

namespace velmora {

/// Where the hero's tutorial stands.
struct TutorialStep {
    int step = 1;
    bool finished = false;

    bool operator==(const TutorialStep&) const = default;
};

/// Counts the steps of the hero's tutorial.
class Tutorial {
public:
    explicit Tutorial(Properties& properties) : properties(properties) {}

    TutorialStep getCurrentTutorialStep() const;
    void setCurrentTutorialStepFinish() { store({getCurrentTutorialStep().step, true}); }
    /// Goes on to the next step; false while the current one is not finished.
    bool incTutorialStep();
    void setTutorialStep(int step) { store({step, false}); }

private:
    void store(TutorialStep current);

    Properties& properties;
};

}  // namespace velmora
