/*
 * Drives the display helpers through simulated touches and frames: positions in nested groups, the
 * frame rate overlay, dragging, built buttons and the review prompt. Tests put their objects into
 * one shared layer on the stage. Time moves on through explicit frames and waits, which lets
 * glides and frame statistics be checked exactly. Tests that need language strings write them
 * before start(), so that the services find them.
 */
#include "core/fps.h"
#include "core/sptools.h"
#include "core/sptools_touch.h"
#include "core/sptools_widgets.h"
#include "core/tinyutils.h"
#include "core_fixture.h"
#include "platform/display/shapes.h"

namespace velmora::sptools {
namespace {

using testing::ElementsAre;

class DisplayToolsTest : public CoreFixture {
protected:
    // Without a time the release follows the move at once, which makes a flick. A pause before the
    // release makes it a plain drag.
    void swipe(Point from, Point to, Millis time = {}) {
        engine.touch(TouchPhase::Began, from);
        engine.touch(TouchPhase::Moved, to);
        wait(time);
        engine.touch(TouchPhase::Ended, to);
    }

    Group& layer = stage.add<Group>();
};

TEST_F(DisplayToolsTest, RealPositionAddsGroupsButNotTheirScale) {
    Group& inner = layer.add<Group>().add<Group>();
    layer.moveTo({10, 20});
    layer.setScale(3);
    inner.moveTo({1, 2});
    // The sum is 10 + 1 and 20 + 2. Had the scale of 3 counted, the result would be 13 and 26.
    EXPECT_EQ(tinyutils::getRealPos(inner), (Point{11, 22}));
}

TEST_F(DisplayToolsTest, OverlayRemembersASlowFrameForThirtyFrames) {
    auto& overlay = PerformanceOutput::create(display);
    EXPECT_EQ(&PerformanceOutput::create(display), &overlay);
    // A frame of 50 ms means 20 frames per second. It still counts after 29 normal frames and
    // drops out with the thirtieth.
    engine.runFrame(50ms - FRAME_TIME);
    wait(FRAME_TIME * 29);
    EXPECT_EQ(overlay.frameRateText(), "FPS: 60(min: 20)");
    wait(FRAME_TIME);
    EXPECT_EQ(overlay.frameRateText(), "FPS: 60(min: 60)");
}

TEST_F(DisplayToolsTest, DraggedObjectGlidesOnlyAfterAFlickAndUntilTouched) {
    // The box is far larger than any movement here, so later touches still land on it wherever it
    // has glided.
    auto& box = layer.add<RectShape>(Rect::around({200, 200}, {2000, 2000}));
    Draggable draggable(box);
    box.onTouch = [&](const TouchEvent& touch) { return dragObject(&draggable, touch); };

    swipe({100, 100}, {160, 100}, 400ms);
    wait(1s);
    EXPECT_EQ(box.position(), (Point{260, 200}));

    swipe({160, 100}, {100, 100});
    wait(1s);
    // The flick brings the box back from 260 to 200, then it glides on by (60 + 59 + ... + 1) / 20
    // = 91.5, to 108.5.
    EXPECT_NEAR(box.x, 200 - 60 * 61 / 2.0 / 20.0, 1e-9);
    EXPECT_EQ(box.y, 200 - 61);

    swipe({100, 100}, {160, 100});
    wait(100ms);
    engine.touch(TouchPhase::Began, {100, 100});
    const Point caught = box.position();
    wait(1s);
    EXPECT_EQ(box.position(), caught);
}

TEST_F(DisplayToolsTest, BuiltButtonsReleaseOnlyInsideAndNotAfterADrag) {
    writeResource("lang/lang_default.jsn", R"({"UI.go": "Go"})");
    start();
    std::vector<std::string> events;
    const auto newButton = [&](Group& group, const WidgetDescriptor& descriptor,
                               const WidgetHandler& onEvent) {
        events.push_back("built " + descriptor.text);
        Widget& button = group.add<Widget>();
        button.add<RectShape>(Rect{0, 0, 40, 40});
        button._onEvent = onEvent;
        return &button;
    };
    // The unknown type builds nothing, so "a" and "c" become children 0 and 1. "UI.go" is looked
    // up as a language key, while "plain" has no entry and stands as it is.
    CreateUIObjs({.newButton = newButton}, core->mgr_lang, layer,
                 {{.id = "a", .uiType = "button", .text = "UI.go"},
                  {.id = "b", .uiType = "unknown"},
                  {.id = "c", .uiType = "button", .text = "plain", .inDragParent = true}},
                 [&](const WidgetEvent& event) {
                     events.push_back(event.phase + ' ' + event.id);
                     return true;
                 });

    ButtonTracker tracker;
    // Touches begin at x = 10 and differ in where they end. The button is 40 wide, so 40 still
    // releases and 41 does not. Inside a drag parent a movement of 3 already cancels the release,
    // but 2 does not.
    const auto press = [&](std::size_t index, double endX) {
        auto& button = dynamic_cast<Widget&>(layer.child(index));
        tracker.ButtonHandeler(button, {TouchPhase::Began, 10, 10, 10, 10});
        return tracker.ButtonHandeler(button, {TouchPhase::Ended, endX, 10, 10, 10});
    };
    EXPECT_TRUE(press(0, 40));
    press(0, 41);
    press(1, 13);
    EXPECT_FALSE(press(1, 12));
    EXPECT_THAT(events, ElementsAre("built Go", "built plain", "press a", "release a", "press a", "press c",
                                    "press c", "release c"));
}

TEST_F(DisplayToolsTest, ReviewPromptComesEveryFewCallsUntilRated) {
    writeResource("lang/lang_default.jsn", R"({"Rate.Button1": "Rate", "Rate.Button2": "Later",
                                               "App.StoreURL": "https://example.com/store"})");
    start();
    // Gives the number of the call that brought the prompt, or 0 if nine calls bring none. An open
    // prompt has to be answered before counting again, or the first call would find the old one.
    const auto callsUntilPrompt = [&](int level) {
        for (int calls = 1; calls < 10; ++calls) {
            reviewAlert(*core, level);
            if (engine.systemUi.alert()) return calls;
        }
        return 0;
    };
    EXPECT_EQ(callsUntilPrompt(1), 0);
    EXPECT_EQ(callsUntilPrompt(2), 5);
    engine.systemUi.answer("Later");
    EXPECT_EQ(callsUntilPrompt(2), 4);
    engine.systemUi.answer("Rate");
    EXPECT_THAT(device.openedUrls, ElementsAre("https://example.com/store"));
    EXPECT_EQ(callsUntilPrompt(2), 0);
}

}  // namespace
}  // namespace velmora::sptools
