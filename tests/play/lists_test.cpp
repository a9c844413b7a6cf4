#include "platform/display/bitmap_text.h"
#include "platform/display/text.h"
#include "platform/widgets/button.h"
#include "support/play_test.h"
#include "support/test_platform.h"
#include "support/viewers.h"
#include "ui/list_view.h"

namespace velmora {
namespace {

/// The long lists of the game, scrolled from their head to their end.
struct UnderTheArrow : PlayTest, testing::WithParamInterface<Viewer> {
    static constexpr double STEP = 6;

    UnderTheArrow() {
        options.device.language = GetParam().locale;
        options.app.screenPixels = GetParam().pixels;
    }

    /// The shown lists that have a more-arrow.
    std::vector<ListView*> arrowedLists() {
        std::vector<ListView*> lists;
        app().engine.display.root().forEach([&lists](DisplayObject& object) {
            auto* list = dynamic_cast<ListView*>(&object);
            if (list && list->arrowSprite && list->isShown()) lists.push_back(list);
        });
        return lists;
    }

    /// Where the arrow reaches over a whole bob.
    Rect reachOf(const DisplayObject& arrow) {
        Rect reach = arrow.contentBounds();
        for (int frame = 0; frame < 30; ++frame) {
            wait(1000ms / 60);
            reach = reach.united(arrow.contentBounds());
        }
        return reach;
    }

    static bool isReadableOrTappable(DisplayObject& object) {
        return dynamic_cast<Text*>(&object) || dynamic_cast<BitmapText*>(&object) ||
               dynamic_cast<Button*>(&object);
    }

    /// The id of the element that the object is part of.
    static std::string elementOf(const DisplayObject& object) {
        for (const DisplayObject* part = &object; part; part = part->parent()) {
            if (!part->id.empty()) return part->id;
        }
        return "?";
    }

    /// The words, numbers and buttons of the rows that are drawn where the arrow bobs, while it shows.
    std::vector<std::string> coveredAt(ListView& list, const Rect& arrow) {
        std::vector<std::string> covered;
        if (!list.arrowSprite->isShown()) return covered;
        ++stepsWithTheArrow;
        const Rect window = list.scrollView->contentBounds();
        for (const auto& row : list.layerItems) {
            row->forEach([&](DisplayObject& object) {
                if (!isReadableOrTappable(object) || !object.isShown()) return;
                const Rect drawn = object.contentBounds().intersected(window);
                if (!drawn.intersected(arrow).isEmpty()) covered.push_back(elementOf(object));
            });
        }
        return covered;
    }

    /// What lies under the arrow at each step from the list's head to its end, and at the end.
    std::vector<std::string> coveredWhileScrolling(ListView& list) {
        const Rect arrow = reachOf(*list.arrowSprite);
        std::vector<std::string> covered;
        for (double scrolled = 0; list.arrowSprite->isShown() && scrolled < list.extent(); scrolled += STEP) {
            list.scrollView->scrollTo(
                list.style == LIST_STYLE_VERTICAL ? Point{0, -scrolled} : Point{-scrolled, 0}, 1ms);
            wait(50ms);
            for (const std::string& id : coveredAt(list, arrow)) {
                covered.push_back(fmt::format("{} at {}", id, scrolled));
            }
        }
        return covered;
    }

    int stepsWithTheArrow = 0;
};

TEST_P(UnderTheArrow, NoWordOrButtonOfARowLiesUnderTheMoreArrow) {
    for (const char* screen : {"pop_properties_manual", "pop_skill_manual", "pop_build", "pop_gemshop"}) {
        SCOPED_TRACE(screen);
        open(screen);
        const std::vector<ListView*> lists = arrowedLists();
        ASSERT_FALSE(lists.empty());
        for (ListView* list : lists) {
            EXPECT_THAT(coveredWhileScrolling(*list), testing::IsEmpty());
        }
        if (isShown("btnClose")) driver().tap("btnClose");
        settle();
    }
    // Some of them are longer than their frame in every language and shape.
    EXPECT_GT(stepsWithTheArrow, 0);
}

INSTANTIATE_TEST_SUITE_P(Viewers, UnderTheArrow, everyViewer());

/// The lists of the game, in every language and shape; a list's frame may reach the screen's edge.
using ArrowOnScreen = UnderTheArrow;

TEST_P(ArrowOnScreen, EveryListsArrowLiesWholeOnTheScreen) {
    const Rect screen{0, 0, app().engine.display.contentWidth(), app().engine.display.contentHeight()};
    int arrows = 0;
    for (const char* name :
         {"scn_achievement", "pop_build", "pop_gemshop", "pop_properties_manual", "pop_skill_manual",
          "pop_item_detail", "pop_build_detail", "scn_museum", "scn_match3"}) {
        SCOPED_TRACE(name);
        open(name);
        for (ListView* list : arrowedLists()) {
            // Scrolling only hides an arrow that does not show at rest.
            if (!list->arrowSprite->isShown()) continue;
            ++arrows;
            const Rect arrow = reachOf(*list->arrowSprite);
            EXPECT_EQ(arrow.intersected(screen), arrow) << arrow;
        }
    }
    // The achievements, the build list, the gem shop and the Stats Guide are longer than their frames.
    EXPECT_GE(arrows, 4);
}

INSTANTIATE_TEST_SUITE_P(Viewers, ArrowOnScreen, everyLanguageOnEveryShape());

}  // namespace
}  // namespace velmora
