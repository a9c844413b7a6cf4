/*
 * Opens each registered screen in a set of languages and screen shapes and inspects what is
 * visible. Each element is checked for unfilled text and, if it is a button, for lying on the
 * screen. Then the whole display is checked for overflowing labels, covered elements and missing
 * resources.
 */
#include "drive/game_state.h"
#include "support/coverings.h"
#include "support/label_fit.h"
#include "support/play_test.h"
#include "support/viewers.h"

namespace velmora {
namespace {

struct EveryScreen : PlayTest, testing::WithParamInterface<Viewer> {
    EveryScreen() {
        options.device.language = GetParam().locale;
        options.app.screenPixels = GetParam().pixels;
    }

    /// What a scroll view or the panned map holds may rightly lie off the screen.
    static bool moves(const DisplayObject& object) {
        // Starts at the parent, so an object that itself clips is still checked, while what it
        // holds is excused.
        for (const Group* above = object.parent(); above; above = above->parent()) {
            if (above->clip || above->id == "layerMap") return true;
        }
        return false;
    }

    void checkElement(const DisplayObject& object) {
        const ElementFacts facts = object.describe();
        // A brace left in the text means that a placeholder was never filled.
        EXPECT_THAT(facts.text.value_or(""), testing::Not(testing::HasSubstr("{"))) << object.id;
        if (facts.type != "button" || moves(object)) return;
        const Rect box = object.contentBounds();
        const Rect screen = object.display.screen.contentRect().grown(1);
        EXPECT_TRUE(screen.contains({box.x, box.y}) && screen.contains({box.right(), box.bottom()}))
            << object.id << " is off the screen";
    }

    /// Tips and banners lie on the stage, outside every screen, and are not checked here.
    void checkNothingCovers() {
        Group* top = CoverFinder::topScreen(app().engine.display);
        ASSERT_TRUE(top);
        EXPECT_THAT(finder.coverings(finder.drawnBelow(*top)), testing::IsEmpty());
    }

    // One finder serves all the screens of a test, since the fixture lives as long as the test
    // does.
    CoverFinder finder;
};

TEST_P(EveryScreen, OpensWithNothingMissingUnfilledCoveredOrOutOfReach) {
    // The names come from the registry, so a newly registered screen is covered without a change
    // here.
    for (const std::string& name : app().screens.names()) {
        SCOPED_TRACE(name);
        open(name);
        wait(1s);
        settle();
        for (const DisplayObject* object : visibleElements(app().engine.display)) {
            checkElement(*object);
        }
        EXPECT_THAT(overflowingLabels(app().engine.display.root()), testing::IsEmpty());
        checkNothingCovers();
        ASSERT_THAT(app().engine.missing.all(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Viewers, EveryScreen, everyLanguageOnEveryShape());

}  // namespace
}  // namespace velmora
