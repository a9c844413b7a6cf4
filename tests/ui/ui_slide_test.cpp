/*
 * Drags a paged scroll view and checks the page it settles on and the page events it sends. Pages
 * count from 1 on both axes, while positions go negative as the view scrolls on.
 */
#include "ui/ui_slide.h"

#include <gmock/gmock.h>

#include "support/test_platform.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three pages across and two down, each 300 by 200.
class SlideViewTest : public testing::Test, public TestPlatform {
protected:
    // With its corner at the origin, the view's coordinates match those of the drags.
    SlideViewTest() { view.setAnchorPoint(0, 0); }

    void swipe(double distance) {
        drag({290, 100}, {290 + distance, 100});
        // The snap has to finish before the next swipe, which is measured from where the view
        // rests.
        wait(450ms);
    }

    std::vector<Point> pages;
    int releases = 0;
    SlideView& view = ui_slide::newSlideView(
        stage, {.scroll = {.size = {300, 200}},
                .scrollWidth = 900,
                .scrollHeight = 400,
                .listener = [this](const TouchEvent& event) { releases += event.isOver(); },
                .onUIEvent =
                    [this](const PageEvent& event) {
                        pages.push_back({1.0 * event.x, 1.0 * event.y});
                    }});
};

TEST_F(SlideViewTest, AReleaseSnapsToTheNearestPage) {
    swipe(0);
    EXPECT_THAT(pages, IsEmpty());
    // 420 units is 1.4 pages and settles on the second; 180 more from there is 480, or 1.6 pages,
    // and settles on the third. The last swipe cannot go further, yet it sends an event again. The
    // swipe of 0 sends none but counts as a release.
    swipe(-420);
    EXPECT_EQ(view.contentPosition(), (Point{-300, 0}));
    swipe(-180);
    EXPECT_EQ(view.contentPosition(), (Point{-600, 0}));
    swipe(-500);
    EXPECT_THAT(pages, ElementsAre(Point{2, 1}, Point{3, 1}, Point{3, 1}));
    EXPECT_EQ(releases, 4);
}

TEST_F(SlideViewTest, PagesAreClampedAndEachAxisKeepsItsOwn) {
    view.scrollToPage(5, 2, 100ms);
    // Column 5 is cut to 3, but the page number changes only when the scroll has ended.
    EXPECT_EQ(view.xPageNum, 1);
    wait(150ms);
    EXPECT_FALSE(view.canScrollPageDelta(1, 0));
    EXPECT_TRUE(view.canScrollPageDelta(-2, -1));
    swipe(200);
    display.input.wheel({100, 100}, {0, 30});
    wait(450ms);
    EXPECT_THAT(pages, ElementsAre(Point{3, 2}, Point{2, 2}, Point{2, 1}));
}

}  // namespace
}  // namespace velmora
