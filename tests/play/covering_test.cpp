#include <fmt/format.h>

#include <iterator>
#include <set>

#include "support/coverings.h"
#include "support/hub_test.h"
#include "support/label_fit.h"
#include "support/viewers.h"
#include "ui/tui_pictures.h"

namespace velmora {
namespace {

using testing::IsEmpty;

constexpr std::array SHAPES{Size{640, 960}, Size{720, 1280}, Size{1125, 2436}, Size{768, 1024}};

/// What is drawn over a screen from outside it.
class NothingCovers : public HubTest {
protected:
    Group& hubScreen() { return *scenes().current(); }

    /// The largest picture of a layout, which hides what lies beneath it.
    static Rect panelOf(Group& screen) {
        Rect panel;
        screen.forEach([&panel](DisplayObject& object) {
            const Rect box = object.contentBounds();
            if (dynamic_cast<TuiScale9Sprite*>(&object) &&
                box.width * box.height > panel.width * panel.height) {
                panel = box;
            }
        });
        return panel;
    }

    CoverFinder finder;
};

TEST_F(NothingCovers, ANewTipComesToRestWithoutCrossingTheCounters) {
    // Both rows of counters, as a player has them once mushrooms have been gathered.
    mgr_game().set("sum_mushroom_total", 1);
    mgr_game().set("sum_rare_mushroom_total", 1);
    openHub();
    ASSERT_TRUE(isShown("lblMushroom") && isShown("lblRareMushroom"));
    Group& stage = app().engine.display.stage();
    app().widgets.effects.showtip("tip.search_not_found");
    Group& tip = *stage.child(stage.numChildren() - 1).asGroup();
    const std::vector<Drawn> hub = finder.drawnBelow(hubScreen());
    for (Millis arriving = 0ms; arriving <= 300ms; arriving += 20ms) {
        SCOPED_TRACE(arriving.count());
        EXPECT_THAT(CoverFinder::coveredBy(hub, finder.drawnBelow(tip)), IsEmpty());
        wait(20ms);
    }
}

TEST_F(NothingCovers, TheLibrarysTechTreeButtonLiesOverNothingOfTheHub) {
    for (const Size shape : SHAPES) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        options.app.screenPixels = shape;
        openHubWith(HOME_PLOT, "lib_1");
        tapCell(HOME_PLOT);
        ASSERT_TRUE(reaches("pop_build_detail"));
        wait(200ms);
        ASSERT_TRUE(isShown("btnTechTree"));
        ASSERT_TRUE(isShown("layerDetail"));

        Group& overlay = *scenes().overlay();
        const Rect panel = panelOf(overlay);
        std::vector<Drawn> hub = finder.drawnBelow(hubScreen());
        for (Drawn& drawn : hub) {
            drawn.box = CoverFinder::outside(drawn.box, panel);
        }
        Group& techTree = *driver().element("btnTechTree").asGroup();
        EXPECT_THAT(CoverFinder::coveredBy(hub, finder.drawnBelow(techTree)), IsEmpty());
        quit();
    }
}

/// How long a button that is enabled pops, growing past its size and back.
constexpr Millis BUTTON_POP = 600ms;

/// A player places a building beside one under construction, whose card of the time left stays up while no
/// plot is chosen, with the watering hint of a player who has never watered below.
struct PlacingHint : HubTest, testing::WithParamInterface<Viewer> {
    PlacingHint() {
        options.device.language = GetParam().locale;
        options.app.screenPixels = GetParam().pixels;
    }

    /// What of the hub, the land and the sky behind it aside, the hint lies over.
    std::vector<std::string> underTheHint() {
        Group& hint = *driver().element("layerHint").asGroup();
        Group& sky = *driver().element("sprBG").asGroup();
        std::vector<Drawn> around = finder.drawnBelow(*scenes().current());
        std::erase_if(around, [&](const Drawn& drawn) {
            return sky.contains(*drawn.object) || hint.contains(*drawn.object) ||
                   CoverFinder::inPannedMap(*drawn.object);
        });
        return CoverFinder::overlapping(around, finder.drawnBelow(hint));
    }

    /// The same at every frame while a button that has just come up pops, growing past its size and back.
    std::vector<std::string> underTheHintWhileButtonsPop() {
        std::set<std::string> found;
        for (Millis popping = 0ms; popping <= BUTTON_POP; popping += FRAME_TIME) {
            std::ranges::move(underTheHint(), std::inserter(found, found.end()));
            wait(FRAME_TIME);
        }
        return {found.begin(), found.end()};
    }

    Label& hintLabel() { return dynamic_cast<Label&>(driver().element("lblHint")); }

    CoverFinder finder;
};

TEST_P(PlacingHint, LiesOverNothingButTheLandAndLeavesNoCharacterAlone) {
    constexpr CellPos FREE_PLOT{7, 6};
    openHubWith(HOME_PLOT, "lorry_1", MAPCELLSTATE_BUILDING);
    hub().map()->selection.setSelected(HOME_PLOT);
    settle();
    // The cancel button pops up with the hint.
    hub().startABuild("storehouse_1");
    ASSERT_TRUE(isShown("layerHint") && isShown("layerBuildProgress") && isShown("layerWaterHint"));
    ASSERT_TRUE(isShown("btnCancel"));
    EXPECT_THAT(underTheHintWhileButtonsPop(), IsEmpty());
    EXPECT_FALSE(strandsACharacter(hintLabel())) << hintLabel().getText();

    // A chosen plot pops the OK button up beside the hint in place of the card.
    driver().tapAt(faceOf(FREE_PLOT));
    ASSERT_TRUE(isShown("btnOK"));
    EXPECT_THAT(underTheHintWhileButtonsPop(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Viewers, PlacingHint, everyLanguageOnEveryShape());

/// The screens that lie over the hub with a copy of its counters, for the goods to fly to above the dim.
constexpr std::array COUNTER_COPIES{"pop_suspend"};
constexpr std::array COUNTERS{"layerCoin", "layerGem", "layerMushroom", "layerRareMushroom"};

struct CopiedCounters : HubTest, testing::WithParamInterface<Viewer> {
    CopiedCounters() {
        options.device.language = GetParam().locale;
        options.app.screenPixels = GetParam().pixels;
    }

    /// What a counter of the screen draws, in drawing order: the pill, the icon, the amount and the rest.
    std::vector<std::string> drawnBy(Group& screen, std::string_view counter) {
        Group* layer = nullptr;
        screen.forEach([&](DisplayObject& object) {
            if (!layer && object.id == counter) layer = object.asGroup();
        });
        if (!layer) return {"nothing"};
        std::vector<std::string> boxes;
        for (const Drawn& drawn : finder.drawnBelow(*layer)) {
            const Rect& box = drawn.box;
            const char* kind = dynamic_cast<const Text*>(drawn.object) ? "text" : "picture";
            boxes.push_back(
                fmt::format("{} {:.1f},{:.1f} {:.1f}x{:.1f}", kind, box.x, box.y, box.width, box.height));
        }
        return boxes;
    }

    CoverFinder finder;
};

TEST_P(CopiedCounters, LieExactlyOnTheHubsOwn) {
    // Both rows of counters, as a player has them once mushrooms have been gathered, and a gem count long
    // enough to move the "+" along.
    mgr_game().set("sum_mushroom_total", 1);
    mgr_game().set("sum_rare_mushroom_total", 1);
    mgr_game().set("gem", 1'234'567);
    for (const char* name : COUNTER_COPIES) {
        SCOPED_TRACE(name);
        open(name);
        wait(1s);
        Group& hub = *scenes().current();
        Group& copy = *CoverFinder::topScreen(app().engine.display);
        ASSERT_NE(&copy, &hub);
        for (const char* counter : COUNTERS) {
            SCOPED_TRACE(counter);
            EXPECT_EQ(drawnBy(copy, counter), drawnBy(hub, counter));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Viewers, CopiedCounters, everyLanguageOnEveryShape());

}  // namespace
}  // namespace velmora
