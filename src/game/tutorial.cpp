/*
 * Keeps the tutorial's step and its finished flag together in one stored property table, which is
 * read anew on each call.
 */
#include "game/tutorial.h"

namespace velmora {

namespace {
constexpr std::string_view STEP = "tutorial_step";
}  // namespace

TutorialStep Tutorial::getCurrentTutorialStep() const {
    const PipeTable stored = properties.getTable(STEP);
    return {std::max(1, stored["step"].toInt()), stored["finished"].toBool()};
}

bool Tutorial::incTutorialStep() {
    const TutorialStep current = getCurrentTutorialStep();
    // Adding in double keeps the largest int from overflowing before toInt.
    if (current.finished) setTutorialStep(toInt(current.step + 1.0));
    return current.finished;
}

void Tutorial::store(TutorialStep current) {
    properties.setTable(STEP, {{"step", current.step}, {"finished", current.finished}});
}

}  // namespace velmora
