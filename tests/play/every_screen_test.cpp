#include "drive/game_state.h"
#include "support/coverings.h"
#include "support/label_fit.h"
#include "support/play_test.h"

namespace velmora {
namespace {

/// A language and a shape of screen.
struct Viewer {
    const char* name;
    const char* locale;
    Size pixels;
};

void PrintTo(const Viewer& viewer, std::ostream* out) {
    *out << viewer.name;
}

struct EveryScreen : PlayTest, testing::WithParamInterface<Viewer> {
    EveryScreen() {
        options.device.language = GetParam().locale;
        options.app.screenPixels = GetParam().pixels;
    }

    /// What a scroll view or the panned map holds may rightly lie off the screen.
    static bool moves(const DisplayObject& object) {
        for (const Group* above = object.parent(); above; above = above->parent()) {
            if (above->clip || above->id == "layerMap") return true;
        }
        return false;
    }

    void checkElement(const DisplayObject& object) {
        const ElementFacts facts = object.describe();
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

    CoverFinder finder;
};

TEST_P(EveryScreen, OpensWithNothingMissingUnfilledCoveredOrOutOfReach) {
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

constexpr Size SHORT{640, 960};
constexpr Size USUAL{720, 1280};
constexpr Size TALL{1125, 2436};
constexpr Size TABLET{768, 1024};

INSTANTIATE_TEST_SUITE_P(
    Viewers, EveryScreen,
    testing::Values(Viewer{"EnglishShort", "en", SHORT}, Viewer{"EnglishUsual", "en", USUAL},
                    Viewer{"EnglishTall", "en", TALL}, Viewer{"EnglishTablet", "en", TABLET},
                    Viewer{"SimplifiedShort", "zh-CN", SHORT}, Viewer{"SimplifiedUsual", "zh-CN", USUAL},
                    Viewer{"SimplifiedTall", "zh-CN", TALL}, Viewer{"SimplifiedTablet", "zh-CN", TABLET},
                    Viewer{"TraditionalShort", "zh-TW", SHORT}, Viewer{"TraditionalUsual", "zh-TW", USUAL},
                    Viewer{"TraditionalTall", "zh-TW", TALL}, Viewer{"TraditionalTablet", "zh-TW", TABLET}));

}  // namespace
}  // namespace velmora
