/*
 * Drives scene changes and overlays and compares the order of what the scenes report. Each
 * TellingScene passes its phases and touches to the fixture, which stores them in heard and then
 * runs any action registered in on under the same words, so a test can act from inside a phase or
 * a touch. Time passes only when a test waits, which lets it look at the middle of a transition.
 */
#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// Tells each of its phases, and each touch that ends on its 100 by 100 square.
class TellingScene final : public Scene {
public:
    TellingScene(Display& display, std::function<void(const std::string&)> tell)
        : Scene(display), tell(std::move(tell)) {}

private:
    void create() override {
        add<RectShape>(Rect{0, 0, 100, 100}).onTouch = [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::Ended) tell(name() + " touched");
            return false;
        };
        // A parameter is appended to the word, so going to b with 7 is heard as "b create7", and
        // without one as "b create".
        tell(name() + " create" + (params<int>() ? std::to_string(*params<int>()) : ""));
    }
    void show(Phase phase) override { tell(name() + (phase == Phase::Will ? " will show" : " did show")); }
    void hide(Phase phase) override { tell(name() + (phase == Phase::Will ? " will hide" : " did hide")); }
    void destroy() override { tell(name() + " destroy"); }

    std::function<void(const std::string&)> tell;
};

struct ScenesTest : testing::Test, TestPlatform {
    Scenes& scenes = engine.scenes;
    std::vector<std::string> heard;
    // Keyed by the exact line that is heard; the action runs on every hearing of that line, not
    // just the first.
    std::map<std::string, std::function<void()>> on;

    ScenesTest() {
        for (const char* name : {"a", "b", "c", "pop"}) {
            scenes.define(name, [this](Group& parent) -> Scene& {
                return parent.add<TellingScene>([this](const std::string& what) {
                    // Stored before the action runs, so whatever the action causes is listed after
                    // its cause.
                    heard.push_back(what);
                    // Looking up an unknown key with [] would insert an empty function, and
                    // calling that throws.
                    if (on.contains(what)) on[what]();
                });
            });
        }
        // Every test starts in scene a, with the lines of its arrival already forgotten.
        scenes.go("a");
        heard.clear();
    }
    // The scenes report to heard and on, which are destroyed before the TestPlatform base;
    // clearing the engine here lets the last reports arrive while both still exist.
    ~ScenesTest() override { engine.clear(); }
};

TEST_F(ScenesTest, PhasesSurroundTheTransitionAndTheNewSceneIsCurrentAtOnce) {
    on["b create7"] = [this] { heard.push_back("current " + scenes.currentName()); };
    // Due at 400 ms, but a is destroyed when the 300 ms fade ends, so this must not be heard.
    scenes.current()->lifetime.after(400ms, [this] { heard.emplace_back("a's timer"); });
    scenes.go("b", fade(300ms), 7);
    EXPECT_THAT(heard, ElementsAre("a will hide", "b create7", "current b", "b will show"));
    heard.clear();
    wait(1s);
    EXPECT_THAT(heard, ElementsAre("a did hide", "a destroy", "b did show"));
}

TEST_F(ScenesTest, ALeftSceneOrOverlayIsAStillPictureUntilItsTransitionEnds) {
    scenes.showOverlay("pop");
    const auto leave = [this](bool overlay) {
        if (overlay) {
            scenes.hideOverlay(crossFade(300ms));
        } else {
            scenes.go("b", crossFade(300ms));
        }
    };
    // The overlay goes first because it lies over scene a, which the second round then leaves.
    for (const bool overlay : {true, false}) {
        SCOPED_TRACE(overlay ? "overlay" : "scene");
        // The handle turns false once the scene is destroyed, which is how the end of the
        // transition is seen below.
        const Handle<Scene> left = overlay ? scenes.overlay() : scenes.current();
        auto& child = left->add<RectShape>(Rect{0, 0, 10, 10});
        left->lifetime.every(10ms, [this] { heard.emplace_back("timer"); });
        child.tween({.time = 1s, .x = 100});
        wait(50ms);
        leave(overlay);
        // Drops the timer's earlier ticks and the lines about hiding; from here on the left scene
        // must be silent.
        heard.clear();
        wait(100ms);
        ASSERT_TRUE(left);
        EXPECT_TRUE(left->isShown()) << "drawn while it fades";
        const double x = child.x;
        wait(100ms);
        EXPECT_EQ(child.x, x) << "its tweens stand still";
        EXPECT_THAT(heard, ElementsAre());
        // 350 ms have passed since leaving, so the 300 ms transition is over.
        wait(150ms);
        EXPECT_FALSE(left);
    }
}

TEST_F(ScenesTest, EveryEffectMovesSomethingAndEndsWithTheSceneInPlace) {
    const Bitmap atRest = shoot();
    const int objects = display.objectCount();
    for (const auto effect : {fade, crossFade, slideUp, slideDown, slideRight, zoomInOut}) {
        // Goes from a to a, so the picture before and after is the same and any difference in
        // between comes from the effect.
        scenes.go("a", effect(300ms));
        wait(200ms);
        EXPECT_FALSE(shoot() == atRest);
        wait(100ms);
        scenes.showOverlay("pop", effect(300ms));
        wait(300ms);
        // The square is back at its own place and size, with no shift or scale left over from the
        // effect.
        EXPECT_EQ(scenes.overlay()->contentBounds(), (Rect{0, 0, 100, 100}));
        scenes.hideOverlay(effect(300ms));
        wait(300ms);
        EXPECT_TRUE(shoot() == atRest);
        // A transition must not leave helper objects behind in the display.
        EXPECT_EQ(display.objectCount(), objects);
    }
}

TEST_F(ScenesTest, GoingToTheCurrentSceneEndsTheOldVisitFirst) {
    scenes.go("a");
    // Without an effect the old visit is destroyed before the new one is created; with a fade, the
    // new scene is created while the old one still exists.
    EXPECT_THAT(heard, ElementsAre("a will hide", "a did hide", "a destroy", "a create", "a will show",
                                   "a did show"));
}

TEST_F(ScenesTest, AnOverlayIsModalAndMayCloseItselfAndChangeSceneInOneHandler) {
    on["pop touched"] = [this] {
        scenes.hideOverlay(fade(200ms));
        scenes.go("b", fade(300ms));
    };
    scenes.showOverlay("pop");
    heard.clear();
    // The point also lies on a's square, yet "a touched" is missing below, because the overlay
    // keeps the touch from the scene.
    tap({50, 50});
    wait(1s);
    // The scene change waits until the overlay is gone: 200 ms for one and 300 ms for the other
    // fit into the second waited.
    EXPECT_THAT(heard,
                ElementsAre("pop touched", "pop will hide", "pop did hide", "pop destroy", "a will hide",
                            "b create", "b will show", "a did hide", "a destroy", "b did show"));
    EXPECT_EQ(scenes.overlay(), nullptr);
}

TEST_F(ScenesTest, ASceneMayOpenAnOverlayOrMoveOnWhileItIsBeingCreated) {
    on["b create"] = [this] { scenes.go("c", fade(300ms)); };
    on["c create"] = [this] { scenes.showOverlay("pop", fade(100ms)); };
    scenes.go("b", fade(300ms));
    wait(200ms);
    EXPECT_TRUE(scenes.isChanging());
    // 300 ms in all. Two fades of 300 ms in a row would need 600, so the move to c does not wait
    // for b's fade to run its length.
    wait(100ms);
    EXPECT_EQ(scenes.currentName(), "c");
    EXPECT_EQ(scenes.overlayName(), "pop");
    EXPECT_THAT(
        heard, testing::IsSupersetOf({"a destroy", "b did show", "b destroy", "c did show", "pop did show"}));
}

TEST_F(ScenesTest, ATouchThatMeetsATransitionIsNeverDelivered) {
    engine.touch(TouchPhase::Began, {50, 50});
    scenes.go("b", crossFade(100ms));
    wait(50ms);
    tap({50, 50});
    // Begins halfway through the cross fade. Its end comes after the fade, but must not count as a
    // touch on b.
    engine.touch(TouchPhase::Began, {50, 50});
    wait(100ms);
    heard.clear();
    engine.touch(TouchPhase::Ended, {50, 50});
    EXPECT_THAT(heard, ElementsAre());
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("b touched"));
}

TEST_F(ScenesTest, TheStageStaysAboveAndAnUnknownNameChangesNothing) {
    stage.add<RectShape>(Rect{0, 0, 10, 10}, Color{1, 0, 0});
    scenes.go("nowhere");
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(engine.missing.all(), ElementsAre("scene: nowhere"));
    scenes.go("b", fade(300ms));
    wait(150ms);
    // Halfway through the fade the red is at full strength, so the effect does not cover the
    // stage's own objects.
    EXPECT_EQ(colorAt({5, 5}), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace velmora
