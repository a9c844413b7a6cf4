#include <fmt/format.h>

#include "support/coverings.h"
#include "support/hub_test.h"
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

}  // namespace
}  // namespace velmora
