/*
 * Tests how touches, taps, keys and the wheel find their way to display objects, buttons, scroll
 * views, text fields and alerts. Input is fed in through the engine or the display, and listeners
 * note what they hear in two lists of the fixture, which are then compared in order. A drag can be
 * left without its release, so that a test can look at the state in the middle of a touch and end
 * it by hand.
 */
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_field.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

struct InputTest : testing::Test, TestPlatform {
    std::vector<std::string> heard;
    std::vector<TouchPhase> phases;

    /// Notes the start of each touch, and each tap, under the name.
    template <typename Object>
    Object& listen(Object& object, const std::string& name, bool consumes = false) {
        object.onTouch = [=, this](const TouchEvent& event) {
            if (event.phase == Began) heard.push_back(name);
            return consumes;
        };
        // A tap is consumed whatever `consumes` says, so only the first listener to get it notes
        // it.
        object.onTap = [=, this](const TapEvent&) {
            heard.push_back("tap " + name);
            return true;
        };
        return object;
    }

    TextButton& addButton(Group& parent, Point centre) {
        auto& button = parent.add<TextButton>("Go", Size{80, 40});
        button.moveTo(centre);
        button.onEvent = [this](const TouchEvent& event) {
            // Moves are left out, so the number of steps in a drag does not change the list.
            if (event.phase != Moved) phases.push_back(event.phase);
        };
        return button;
    }

    /// Covers (0, 0) to (100, 200), over 600 units of content.
    ScrollView& addList(ScrollOptions options = {}) {
        // Size and direction are set here whatever the caller passed. With 600 units of content in
        // a height of 200, the content position runs from 0 down to -400.
        options.size = {100, 200};
        options.horizontal = false;
        auto& view = stage.add<ScrollView>(options);
        view.moveTo({50, 100});
        view.setScrollHeight(600);
        return view;
    }
};

TEST_F(InputTest, ATouchGoesUpThroughGroupsAndThenDownUntilItIsConsumed) {
    const Rect box{0, 0, 50, 50};
    listen(stage.add<RectShape>(box), "covered");
    listen(stage.add<RectShape>(box), "floor", true);
    auto& group = listen(stage.add<Group>(), "group");
    listen(group.add<RectShape>(box), "lower");
    listen(group.add<RectShape>(box), "upper");
    listen(stage.add<RectShape>(box), "hidden").isVisible = false;
    listen(stage.add<RectShape>(box), "transparent").alpha = 0;
    // Unturned, it would cover (25, 25); turned, it does not, so the hit test has to take the
    // rotation into account.
    listen(stage.add<RectShape>(Rect{-50, 20, 200, 10}), "turned away").rotation = 90;
    auto& ghost = listen(stage.add<RectShape>(box), "ghost");
    ghost.isVisible = false;
    // Makes a hidden object take touches nevertheless, unlike "hidden" above.
    ghost.isHitTestable = true;

    tap({25, 25});
    // The touch starts at the front and passes to the parent before the next object below, and the
    // group hears it once although two of its children are hit. The floor consumes it, so
    // "covered" hears nothing.
    EXPECT_THAT(heard, ElementsAre("ghost", "upper", "group", "lower", "floor", "tap ghost"));
    heard.clear();
    // A touch that travels 35 units is no longer a tap, even though it ends on the same object.
    drag({5, 5}, {40, 5});
    EXPECT_THAT(heard, testing::Not(testing::Contains("tap ghost")));
}

TEST_F(InputTest, AButtonHoldsItsTouchAndCancelsOneThatEndsOutside) {
    listen(stage.add<RectShape>(Rect{0, 0, 300, 300}), "beneath");
    auto& button = addButton(stage, {50, 50});
    tap(button);
    drag({50, 50}, {60, 50}, 2, false);
    EXPECT_TRUE(button.isPressed());
    engine.touch(Moved, {200, 50});
    EXPECT_FALSE(button.isPressed());
    engine.touch(Ended, {200, 50});
    // The first pair is the tap. The second touch is cancelled because it was released at x 200,
    // outside the button's 10 to 90.
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Cancelled));
    EXPECT_THAT(heard, ElementsAre());

    phases.clear();
    // A touch that began beside the button stays with what lies beneath, so the button hears
    // nothing when it ends there.
    drag({200, 50}, {50, 50});
    engine.touch(Began, {50, 50});
    // Disabling the button cancels the touch it holds, and the tap that follows falls through to
    // the shape beneath.
    button.setEnabled(false);
    engine.touch(Ended, {50, 50});
    tap(button);
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    EXPECT_THAT(heard, ElementsAre("beneath", "beneath", "tap beneath"));
}

TEST_F(InputTest, SuspendCancelsTheTouchAndIsSentOnlyOnce) {
    std::vector<AppEvent> events;
    engine.appEvents.connect(lifetime, [&events](AppEvent event) { events.push_back(event); });
    addButton(stage, {50, 50});
    engine.send(AppEvent::Resume);
    engine.touch(Began, {50, 50});
    engine.send(AppEvent::Suspend);
    engine.quit();
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
    // The Resume without a Suspend before it is not passed on, and quitting while suspended sends
    // only Exit.
    EXPECT_THAT(events, ElementsAre(AppEvent::Suspend, AppEvent::Exit));
}

TEST_F(InputTest, AScrollViewFollowsTheFingerGlidesAndBouncesBack) {
    auto& view = addList();
    std::vector<ScrollDirection> limits;
    view.onLimitReached = [&limits](ScrollDirection direction) { limits.push_back(direction); };
    EXPECT_EQ(view.contentBounds(), (Rect{0, 0, 100, 200}));

    drag({50, 150}, {80, 100}, 10, false);
    // The 30 units sideways are ignored, as the list scrolls only vertically.
    EXPECT_EQ(view.contentPosition(), (Point{0, -50}));
    engine.touch(Ended, {80, 100});
    wait(3s);
    // The release lets the content glide about 90 units further; the wide tolerance leaves room
    // for the exact slowing down.
    EXPECT_NEAR(view.contentPosition().y, -140, 15);

    drag({50, 190}, {50, 10}, 4);
    wait(3s);
    EXPECT_EQ(view.contentPosition().y, -400);
    EXPECT_THAT(limits, ElementsAre(ScrollDirection::Up));

    drag({50, 150}, {50, 50}, 10, false);
    // Past the end the content follows less than the finger: a pull of 100 units moves it by 40.
    EXPECT_NEAR(view.contentPosition().y, -440, 1e-9);
}

TEST_F(InputTest, AScrollViewObeysItsEndsItsLockAndTheWheel) {
    auto& view = addList({.isBounceEnabled = false});
    drag({50, 50}, {50, 150}, 5, false);
    EXPECT_EQ(view.contentPosition().y, 0);
    engine.touch(Ended, {50, 150});

    display.input.wheel({50, 50}, {0, -70});
    wait(200ms);
    EXPECT_EQ(view.contentPosition().y, -70);
    view.setLocked(true);
    drag({50, 150}, {50, 50});
    display.input.wheel({50, 50}, {0, -70});
    wait(200ms);
    EXPECT_EQ(view.contentPosition().y, -70);
    // The new range is 230 - 200 = 30, so the position is brought back from -70 to -30, even while
    // locked.
    view.setScrollHeight(230);
    EXPECT_EQ(view.contentPosition().y, -30);
}

TEST_F(InputTest, AScrollViewClipsItsContentAndTakesOverATouch) {
    auto& view = addList({.hideBackground = true});
    // Replaces the listener set by `addButton`, so that moves are noted too and the first one
    // hands the touch to the view.
    addButton(view.content(), {50, 200}).onEvent = [&](const TouchEvent& event) {
        phases.push_back(event.phase);
        if (event.phase == Moved) view.takeFocus(event);
    };
    EXPECT_NE(colorAt({20, 195}), colorAt({20, 205}));
    // The button reaches down to y 220, but the view ends at 200, and the part cut off must not
    // react.
    tap({50, 210});
    EXPECT_THAT(phases, ElementsAre());

    drag({50, 190}, {50, 90}, 5, false);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled));
    // Of the five steps of 20 units the first still goes to the button, which leaves 80 for the
    // view.
    EXPECT_EQ(view.contentPosition().y, -80);
}

TEST_F(InputTest, ATextFieldTakesTheKeyboardFromTheGame) {
    engine.onKey = [this](const KeyEvent& event) {
        heard.push_back(event.keyName);
        return true;
    };
    auto& field = stage.add<TextField>(TextFieldOptions{.bounds = {0, 0, 100, 30}});
    auto& box = stage.add<TextField>(TextFieldOptions{.bounds = {0, 50, 100, 90}, .isMultiLine = true});
    std::vector<EditPhase> edits;
    field.onEdit = [&edits](const EditEvent& event) { edits.push_back(event.phase); };

    // No field has the keyboard yet, so this is the one key that the game hears.
    engine.key({"a"});
    for (TextField* each : {&field, &box}) {
        tap(*each);
        // The second character takes three bytes in UTF-8, and one backspace has to remove all of
        // them to leave "a".
        display.input.text("a菇");
        engine.key({"backspace"});
        engine.key({"return"});
    }
    using enum EditPhase;
    EXPECT_THAT(edits, ElementsAre(EditPhase::Began, Editing, Editing, Submitted, EditPhase::Ended));
    EXPECT_EQ(field.text(), "a");
    // Return submits a single line, but adds a line break to a field with several.
    EXPECT_EQ(box.text(), "a\n");
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(InputTest, AlertsTakeTurnsAndBlockTouchesButNotFrames) {
    listen(stage.add<RectShape>(Rect{0, 0, 50, 50}), "game");
    Lifetime gone(engine.scheduler);
    const auto note = [this](int button) { heard.push_back(std::to_string(button)); };
    engine.systemUi.showAlert(lifetime, {"Buy", "Really?", {"YES", "NO"}, note});
    engine.systemUi.showAlert(gone, {.message = "Done", .onAnswer = note});
    // The second alert is still waiting at this point. It is shown and can be answered later, but
    // its callback no longer runs, so only the "2" of the first alert is heard.
    gone.end();
    engine.systemUi.setActivityIndicator(true);

    tap({10, 10});
    // The alert on show has only YES and NO, and the one with the default OK button has to wait
    // its turn.
    EXPECT_FALSE(engine.systemUi.answer("OK"));
    tap(*display.systemLayer().find([](DisplayObject& object) {
        const auto* button = dynamic_cast<TextButton*>(&object);
        return button && button->label() == "NO";
    }));
    EXPECT_TRUE(engine.systemUi.answer("OK"));
    // Both alerts are closed by now, but the activity indicator still holds touches back.
    tap({10, 10});
    engine.systemUi.setActivityIndicator(false);
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("2", "game", "tap game"));
}

}  // namespace
}  // namespace velmora
