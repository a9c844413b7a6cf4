/*
 * Checks a progress bar and an item icon through what they put on the stage. The bar is measured
 * by its drawn bounds and its caption after each setProgress. The icon gets synthetic touches, and
 * its callbacks write into one shared list, so that the order of clicks, drags and drops can be
 * compared as a whole.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/cst.h"
#include "support/test_ui.h"
#include "support/test_widgets.h"
#include "widgets/obj_itemicon.h"
#include "widgets/ui_progressbar.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(ProgressBarTest, ShrinksTowardItsLeftEdgeAndCaptionsWhatItShows) {
    TestUi rig;
    rig.writeImage("res/bar.png", {100, 10});
    TuiObject& group = rig.build(R"({"type": "group", "pos": [200, 50], "children": [
        {"type": "sprite", "id": "sprBar", "image": "bar.png", "anchor": [0.5, 0.5]},
        {"type": "label", "id": "lblCaption", "text": "{1}/{2}"}]})");
    const TuiObject& sprBar = group.element("sprBar");
    ProgressBar bar(group);

    using enum ProgressBar::Mode;
    struct Case {
        ProgressBar::Mode mode;
        double current, max, width;
        const char* caption;
    };
    // Values outside the range are clamped: 150 of 100 shows as 100/100 and -5 as 0/100.
    // Percentages are rounded down, so 2 of 3 gives 66% while the bar is 66.67 wide. 29 of 100 is
    // there because 0.29 * 100 comes out just below 29 in floating point and plain truncation
    // would show 28%. A maximum of 0 gives an empty bar.
    for (const auto& [mode, current, max, width, caption] :
         {Case{Value, 25, 100, 25, "25/100"}, Case{Value, 150, 100, 100, "100/100"},
          Case{Value, -5, 100, 0, "0/100"}, Case{Percent, 2, 3, 66.67, "66%"},
          Case{Percent, 29, 100, 29, "29%"}, Case{Percent, 3, 0, 0, "0%"}}) {
        SCOPED_TRACE(caption);
        bar.mode = mode;
        bar.setProgress(current, max);
        EXPECT_EQ(group.label("lblCaption").getText(), caption);
        ASSERT_EQ(sprBar.isVisible, width > 0);
        if (!sprBar.isVisible) continue;
        // The picture is 100 wide and centred on x = 200, so its left edge is at 150 and has to
        // stay there at every width.
        EXPECT_NEAR(sprBar.contentBounds().x, 150, 0.01);
        EXPECT_NEAR(sprBar.contentBounds().width, width, 0.01);
    }

    // The bar outlives its layout here, and a later setProgress must do nothing harmful. The
    // references into the group must not be used from here on.
    group.removeSelf();
    rig.runFrames(1);
    EXPECT_NO_THROW(bar.setProgress(1, 2));
}

class ItemIconTest : public testing::Test, public TestWidgets {
protected:
    static constexpr Point MIDDLE{100, 100};

    std::vector<std::string> calls;

    // Replaces any onClick in the options with the recording one. The item must be known, because
    // newItemIcon gives null for an empty or unknown id and the result is dereferenced.
    ItemIcon& make(ItemIconOptions options) {
        options.onClick = [this](ItemIcon&) { calls.emplace_back("click"); };
        ItemIcon& icon = *newItemIcon(widgets, stage, std::move(options));
        icon.centreOn(MIDDLE);
        return icon;
    }

    auto record(const char* what) {
        return
            [this, what](ItemIcon&, Point at) { calls.push_back(fmt::format("{} {},{}", what, at.x, at.y)); };
    }

    // The way must hold at least one point, as the touch ends at its last one.
    void touchAlong(const std::vector<Point>& way) {
        engine.touch(TouchPhase::Began, MIDDLE);
        for (const Point point : way)
            engine.touch(TouchPhase::Moved, point);
        engine.touch(TouchPhase::Ended, way.back());
    }
};

TEST_F(ItemIconTest, ShowsItsStack) {
    // The colour index is the quality less one, capped at the last colour: 3 gives index 2, and 9
    // gives index 4.
    ItemIcon& one = make({.itemId = "acorn", .quality = 9});
    EXPECT_EQ(one.icon->localToContent(), MIDDLE);
    EXPECT_EQ(one.label("lblAmount").getText(), "");
    EXPECT_EQ(one.element("sprQuality").tint, cst::ITEM_QUALITY_COLOR[4]);
    EXPECT_FALSE(one.element("sprDeny").isVisible);

    ItemIcon& many = make({.itemId = "acorn", .amount = 2, .quality = 3, .denial = true});
    EXPECT_EQ(many.label("lblAmount").getText(), "2");
    EXPECT_EQ(many.element("sprQuality").tint, cst::ITEM_QUALITY_COLOR[2]);
    EXPECT_TRUE(many.element("sprDeny").isVisible);

    EXPECT_EQ(newItemIcon(widgets, stage, {}), nullptr);
    EXPECT_EQ(newItemIcon(widgets, stage, {.itemId = "absent"}), nullptr);
    EXPECT_THAT(engine.missing.all(), ElementsAre("item: absent"));
}

TEST_F(ItemIconTest, ATouchIsADragBeyondFiveUnitsAndOtherwiseAClick) {
    make({.itemId = "acorn", .onHangUp = record("drag"), .onDropped = record("drop")});
    // The limit holds for each axis and not for the distance: (105,105) is about 7 units away and
    // still a click. Going to 106 starts a drag, which stays a drag when the touch returns to 101.
    touchAlong({{105, 105}});
    touchAlong({{106, 100}, {101, 100}});
    touchAlong({{300, 400}});
    tap(MIDDLE);
    EXPECT_THAT(calls, ElementsAre("click", "drag 106,100", "drag 101,100", "drop 101,100", "drag 300,400",
                                   "drop 300,400", "click"));
}

TEST_F(ItemIconTest, WithoutADragCallbackAMovedTouchStillClicks) {
    make({.itemId = "acorn", .onDropped = record("drop")});
    touchAlong({{120, 100}});
    EXPECT_THAT(calls, ElementsAre("click"));
}

}  // namespace
}  // namespace velmora
