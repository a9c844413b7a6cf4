/*
 * Puts the loading overlay and the focus frame over a rectangle that counts touches, then checks
 * what they draw, which touches they let through and that no timed task outlives them. Both take
 * their sprites from the fixture's data.
 */
#include "platform/display/shapes.h"
#include "ui/mgr_loading.h"
#include "ui/sprite_fixture.h"
#include "ui/ui_focusedframe.h"

namespace velmora {
namespace {

/// Counts the touches that reach the screen beneath an overlay.
class SpriteOverlayTest : public SpriteFixture {
protected:
    SpriteOverlayTest() {
        writeImage("res/images/focus_mask.png", {16, 16});
        // The rectangle goes on the scene root and not on the stage, whose child count must drop
        // to 0 once the overlay is hidden.
        display.sceneRoot().add<RectShape>(display.screen.contentRect()).onTouch =
            [this](const TouchEvent& event) {
                // Counting only the end makes one tap count once, though it has a beginning too.
                touchesBeneath += event.phase == TouchPhase::Ended;
                return true;
            };
    }

    int touchesBeneath = 0;
};

TEST_F(SpriteOverlayTest, LoadingShowsOnceSpinsEachSecondAndLetsTouchesThrough) {
    LoadingOverlay mgr_loading(core);
    mgr_loading.commonSpriteData = [this] { return data; };
    // Hiding before anything was shown must be harmless, and the second show must not add another
    // overlay.
    mgr_loading.hide();
    mgr_loading.show();
    mgr_loading.show();
    EXPECT_NEAR(colorAt({1, 1}).r, 51, 1);
    const auto& spinner = dynamic_cast<ASprite&>(stage.child(0).asGroup()->child(1));
    EXPECT_EQ(spinner.position(), display.centre());
    wait(2500ms);
    // After 2.5 seconds two turns are complete and the third is half done.
    EXPECT_EQ(spinner.played(), 2);
    tap(display.centre());
    EXPECT_EQ(touchesBeneath, 1);

    mgr_loading.hide();
    EXPECT_EQ(stage.numChildren(), 0U);
    EXPECT_EQ(core.te.liveTaskCount(), 0);
}

TEST_F(SpriteOverlayTest, AFocusFrameLeavesOneRectangleClear) {
    for (const bool blockTouch : {true, false}) {
        auto& frame = stage.add<FocusFrame>(
            core, data,
            FocusOptions{
                .rect = {0, 0, 320, 480}, .focusedRect = {100, 200, 120, 80}, .blockTouch = blockTouch});
        std::vector<Rect> boxes;
        for (std::size_t i = 0; i < 5; ++i) {
            boxes.push_back(frame.child(i).contentBounds());
        }
        // The first box is the clear rectangle, then come the bands above, left, right and below.
        // The right one starts at 100 + 120 = 220 and is 320 - 220 = 100 wide. The upper and lower
        // bands reach 100 units past the given rectangle.
        EXPECT_THAT(boxes, testing::ElementsAre(Rect{100, 200, 120, 80}, Rect{0, -100, 320, 300},
                                                Rect{0, 200, 100, 80}, Rect{220, 200, 100, 80},
                                                Rect{0, 280, 320, 300}));
        EXPECT_EQ(frame.arrowSprite->position(), (Point{160, 240}));

        touchesBeneath = 0;
        tap(Point{160, 240});
        tap(Point{50, 240});
        // The first tap is inside the clear rectangle and passes either way; the second, on the
        // left band, passes only when touches are not blocked.
        EXPECT_EQ(touchesBeneath, blockTouch ? 1 : 2);
        frame.clear();
        EXPECT_EQ(core.te.liveTaskCount(), 0);
    }
}

}  // namespace
}  // namespace velmora
