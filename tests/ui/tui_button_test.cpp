/*
 * Builds a button over a touchable rectangle and checks how it looks and which touch events each
 * of the two reports. The events gathered by the test rig are filtered by id, so a touch that
 * falls through the button shows up under the rectangle's id.
 */
#include <gmock/gmock.h>

#include "support/test_ui.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TuiPhase;

class LayoutButton : public testing::Test, public TestUi {
protected:
    static constexpr Point CENTRE{50, 50};

    TuiObject& buildScreen() {
        // At 40 by 40 around (50, 50) the button covers 30 to 70 on both axes.
        writeImage("res/a.png", {40, 40});
        return build(R"({"type": "group", "children": [
            {"type": "rect", "id": "back", "boxsize": [200, 200], "pos": [0, 200], "touchable": true},
            {"type": "button", "id": "btn", "imagedefault": "a.png", "pos": [50, 50], "children": [
                {"type": "label", "text": "Go", "pos": [50, 50, 4]}]}]})");
    }

    std::vector<TuiPhase> phasesOf(std::string_view id) const {
        std::vector<TuiPhase> phases;
        for (const TuiEvent& event : events) {
            if (event.id == id) phases.push_back(event.phase);
        }
        return phases;
    }

    // The order matters: members are initialised as declared, and the button is looked up in the
    // root.
    TuiObject& root = buildScreen();
    TuiButton& button = root.button("btn");
};

TEST_F(LayoutButton, DipsWhileHeldAndKeepsItsTouch) {
    engine.touch(TouchPhase::Began, CENTRE);
    EXPECT_EQ(button.y, 52);
    engine.touch(TouchPhase::Ended, CENTRE);
    EXPECT_EQ(button.y, 50);
    EXPECT_TRUE(events.back().endedOn("btn"));
    EXPECT_EQ(events.back().target, &button);

    // The finger leaves the button and ends over the rectangle. The button still gets the move and
    // then a cancel, and the rectangle gets nothing.
    drag(CENTRE, {150, 50}, 1);
    EXPECT_EQ(button.y, 50);
    EXPECT_THAT(phasesOf("btn"), ElementsAre(Began, Ended, Began, Moved, Cancelled));
    EXPECT_THAT(phasesOf("back"), IsEmpty());
}

TEST_F(LayoutButton, DisabledItLetsTouchesAndTapsThrough) {
    button.setEnabled(false);
    tap(CENTRE);
    EXPECT_THAT(phasesOf("btn"), IsEmpty());
    EXPECT_THAT(phasesOf("back"), ElementsAre(Began, Ended, Tap));
    // Disabling this way leaves the button undimmed, unlike the animated way, which takes alpha to
    // 0.5.
    EXPECT_EQ(button.alpha, 1);
    EXPECT_FALSE(button.describe().enabled);
    EXPECT_EQ(button.describe().text, "Go");

    // Each call returns to the state before the last change, so two in a row go to enabled and
    // back to disabled.
    button.setEnabledBack();
    EXPECT_TRUE(button.getEnabled());
    button.setEnabledBack();
    EXPECT_FALSE(button.getEnabled());
}

TEST_F(LayoutButton, PopsWhenEnabledAndStaysDimWhenDisabledDuringThePop) {
    button.setEnabledAni(false);
    button.setEnabledAni(true);
    wait(100ms);
    EXPECT_LT(button.xScale, 0.9);
    // The pop is under way here, with the scale below 0.9. Disabling must end it at full scale,
    // and the pop must not bring alpha back to 1 later.
    button.setEnabledAni(false);
    wait(1s);
    EXPECT_EQ(button.alpha, 0.5);
    EXPECT_EQ(button.xScale, 1);

    button.setEnabledAni(true);
    wait(1s);
    EXPECT_EQ(button.alpha, 1);
    EXPECT_EQ(button.xScale, 1);
}

TEST_F(LayoutButton, NewImagesKeepItsStateAndItsHandler) {
    writeImage("res/b.png", {60, 60});
    button.setEnabled(false);
    button.changeButtonImage("b.png");
    tap(CENTRE);
    button.setEnabled(true);
    // The new image is 60 wide and covers 20 to 80, so (25, 25) hits it but would have missed the
    // old one. The tap made while disabled must leave no event.
    engine.touch(TouchPhase::Began, {25, 25});
    EXPECT_THAT(phasesOf("btn"), ElementsAre(Began));
    EXPECT_EQ(button.y, 50);
}

}  // namespace
}  // namespace velmora
