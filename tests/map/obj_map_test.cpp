// The window, steps, walks and touches.
#include <fmt/format.h>

#include "map_fixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapObjectTest : public MapTest {
protected:
    // "rock" matches no script in the empty list, so these cells are blocked but carry no event.
    void visitWithRocks(std::initializer_list<CellPos> rocks) {
        std::map<CellPos, std::string> cells;
        for (const CellPos rock : rocks) {
            cells[rock] = "rock";
        }
        visit({}, cells);
    }
    // Shows the land as the fixtures hold it, not the written meadow. The variable is set first,
    // so that the map is created with it.
    void visitHome() {
        mgr_game.set("npc_guide", 22);
        visit("mushroom_land");
    }
    void finishWalk() {
        waitUntil([this] { return !map->movement.isMoving(); });
    }
    // The cell must be within the window, as its layer is used without a check.
    double alphaOf(CellPos cell) { return map->window.getCellLayer(cell)->group->alpha; }
};

TEST_F(MapObjectTest, DrawsTheCellsOfTheMapThatLieInTheWindow) {
    EXPECT_EQ(MapObject::create(stage, widgets, "no_land", *this), nullptr);
    visit({}, {});
    // The centre and four rings, 1 + 6 + 12 + 18 + 24 = 61, which just reach the edges of the 9 by
    // 9 meadow.
    EXPECT_EQ(map->drawnCells().size(), 61u);
    EXPECT_EQ(alphaOf({2, 5}), 1);
    EXPECT_EQ(alphaOf({1, 5}), MAP_OUTSIDE_ALPHA);
    // Even rows are shifted right by half a cell, and half of the width 61.25 is 30.625.
    EXPECT_EQ(map->screenPositionOf({5, 6}) - display.centre(), (Point{30.625, 45.9375}));

    EXPECT_FALSE(map->setPos({0, 1}));
    EXPECT_TRUE(map->setPos({1, 1}));
    map->render();
    // From the corner five rows remain in the window, with 5 + 4 + 4 + 3 + 3 cells.
    EXPECT_EQ(map->drawnCells().size(), 19u);
    map->window.setRenderLevel(9);
    EXPECT_EQ(map->window.getRenderLevel(), cst::MAP_RENDER_LEVEL);
}

TEST_F(MapObjectTest, PassesReuseTheirObjectsAndKeepNearerSpritesOnTop) {
    visitHome();
    pass();
    // The handle becomes null if its sprite is destroyed, which shows later whether the passes
    // kept the object.
    const Handle<ASprite> wood = map->renderer.layerSprite(CENTRE, 2)->sprite;
    const int objects = display.objectCount();
    // Nothing has changed since the last pass, so this one must find all its objects again and
    // create none.
    map->render();
    EXPECT_EQ(display.objectCount(), objects);

    step(HexDir::RightTop);
    map->buildings.newBuild({4, 2}, "museum_1", MAPCELLSTATE_IDLE);
    pass(2);
    EXPECT_TRUE(wood);
    std::vector<double> heights;
    map->forEach([&](DisplayObject& object) {
        // Takes only sprites whose group hangs directly on the map. Heights that grow in the order
        // of the visit mean that lower, nearer sprites are drawn over farther ones.
        const bool stands = object.parent()->parent() == map.get() && dynamic_cast<ASprite*>(&object);
        if (stands) heights.push_back(object.y);
    });
    // Keeps the sorting check from passing on an empty or tiny list.
    EXPECT_GT(heights.size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(heights));
}

TEST_F(MapObjectTest, AStepSlidesAndFadesAndEndsOneCellFurther) {
    visit({}, {});
    Group& figure = stage.add<Group>();
    map->renderer.insertObj(figure);
    bool arrived = false;
    EXPECT_TRUE(map->movement.move(HexDir::Left, [&] { arrived = true; }));
    EXPECT_FALSE(map->movement.move(HexDir::Right));

    // Half of the 320 ms that a step takes by default. The map has slid half a cell to the right,
    // while the inserted figure stays in the middle.
    wait(160ms);
    EXPECT_NEAR(map->x - display.centre().x, 61.25 / 2, 3);
    EXPECT_NEAR(figure.localToContent().x, display.centre().x, 1e-6);
    std::map<int, int> fadingByRing;
    for (const RingSlot& slot : map->window.slots()) {
        if (std::abs(slot.group->alpha - 0.95) < 0.01) ++fadingByRing[slot.ring];
    }
    // A step to the left puts 7 cells of ring 3 into ring 4 and brings 7 of ring 4 into ring 3.
    // Halfway, both groups pass the same alpha, one falling and one rising.
    EXPECT_EQ(fadingByRing, (std::map<int, int>{{3, 7}, {4, 7}}));
    EXPECT_FALSE(arrived);

    wait(190ms);
    EXPECT_TRUE(arrived);
    // At the end the window has moved on by a cell and the map's own offset is back at zero.
    EXPECT_EQ(map->position(), display.centre());
    EXPECT_THAT(events, ElementsAre("footon 4_5", "location 4_5"));
}

TEST_F(MapObjectTest, TheSpeedSettingIsFilledInOrClamped) {
    // Text is replaced by the default of 320 ms, while numbers out of range end at the slowest or
    // fastest step. The setting must be in place before the visit that reads it.
    const std::tuple<Value, Millis> cases[]{{"fast", 320ms}, {0, 600ms}, {99, 180ms}};
    for (const auto& [setting, time] : cases) {
        core.mgr_settings.set("movement_speed", setting);
        visit({}, {});
        EXPECT_EQ(map->movement.MAP_FADE_TIME, time);
        EXPECT_TRUE(core.mgr_settings.get("movement_speed").isNumber());
    }
}

TEST_F(MapObjectTest, ABlockedStepOnlyAnnouncesTheCellAgain) {
    visitWithRocks({{4, 5}});
    // One side is blocked in the map file and the other at run time; both must refuse the step in
    // the same way.
    map->ground.setBlock({6, 5}, true);
    for (const HexDir dir : {HexDir::Left, HexDir::Right}) {
        EXPECT_FALSE(map->movement.move(dir));
        EXPECT_THAT(takeEvents(), ElementsAre("walk ended", "footon 5_5", "location 5_5"));
    }
}

TEST_F(MapObjectTest, OverlaysAndNpcsStayWithTheirCells) {
    visitHome();
    const Handle<TuiObject> bubble = stateLayer(CENTRE);
    const Handle<ASprite> guide = map->overlays.npcAt({6, 6}).sprite;
    const Point lift = bubble->localToContent() - map->screenPositionOf(CENTRE);
    tapCell({4, 5});
    step(HexDir::Left);
    // Shifts the map by hand, so the overlays have to follow the map itself and not only its
    // steps.
    map->x += 40;
    EXPECT_EQ(bubble->localToContent() - map->screenPositionOf(CENTRE), lift);
    EXPECT_EQ(guide->localToContent().x, map->screenPositionOf({6, 6}).x);

    map->setPos({2, 2});
    map->render();
    // 6_6 is six steps from 2_2 and so outside the four rings. The sprite is hidden and not
    // destroyed, or the handle could not show it again below.
    EXPECT_FALSE(guide->isShown());
    map->setPos(CENTRE);
    map->render();
    EXPECT_TRUE(guide->isShown());
}

TEST_F(MapObjectTest, ATapSelectsTheFaceUnderItAndTheRestGoesToTheHost) {
    mgr_game.set("mushroom_land", "");
    visit({}, {});
    int passedOn = 0;
    map->onTouch = [&](const TouchEvent& event) {
        passedOn += event.isOver();
        return true;
    };
    const Point centre = map->screenPositionOf(CENTRE);
    // The offsets count from the middle of 5_5 and probe the borders of its face; the last two
    // already belong to the neighbours at the upper right and lower left.
    const std::pair<Point, const char*> taps[]{
        {{0, -35}, "5_5"}, {{28, 0}, "5_5"}, {{0, 21}, "5_5"}, {{26, -34}, "5_4"}, {{-20, 30}, "4_6"}};
    for (const auto& [offset, cell] : taps) {
        tap(centre + offset);
        EXPECT_THAT(takeEvents(), ElementsAre(fmt::format("selected {} empty", cell))) << offset;
    }
    EXPECT_EQ(passedOn, 0);

    drag(centre, centre + Point{5, 0});
    tap(map->screenPositionOf({5, 9}) + Point{0, 30});
    map->isLock = true;
    tap(centre);
    EXPECT_THAT(events, IsEmpty());
    // The drag, the tap below the last row and the tap on the locked map each end once at the
    // host.
    EXPECT_EQ(passedOn, 3);
}

TEST_F(MapObjectTest, PlacementModeOffersOnlyFreeCellsOfItsTerrain) {
    visitHome();
    map->selection.enterSelectMode("plot");
    pass();
    // Cells that cannot be chosen are dimmed to half, and taps on them give a tip but no
    // selection.
    EXPECT_EQ(alphaOf({3, 5}), 0.5);
    EXPECT_EQ(alphaOf({6, 5}), 1);
    tapCell({3, 5});
    tapCell({4, 6});
    EXPECT_TRUE(tipped("tip.not_a_blank_place"));
    EXPECT_FALSE(map->selection.selectedPos());
    tapCell({6, 5});
    EXPECT_THAT(events, ElementsAre("selected 6_5 empty"));

    map->selection.exitSelectMode();
    pass();
    EXPECT_EQ(alphaOf({3, 5}), 1);
}

TEST_F(MapObjectTest, WalksRoundRocksAndStopsBesideAGoalThatIsOne) {
    visitWithRocks({{6, 5}, {5, 4}});
    map->walker.walkTo({7, 5});
    finishWalk();
    // The rock on 6_5 makes the walk three steps long where two would do. Cells on the way report
    // only "footon"; "location" comes at the end.
    EXPECT_THAT(takeEvents(), ElementsAre("walk began", "footon 5_6", "footon 6_6", "walk ended",
                                          "footon 7_5", "location 7_5"));

    map->walker.walkTo({5, 4});
    finishWalk();
    // The goal is blocked, so the walk ends on a cell next to it.
    EXPECT_EQ(map->window.pos(), (CellPos{6, 4}));
    EXPECT_FALSE(map->walker.isPathMoving());
}

TEST_F(MapObjectTest, AWalkCanBeStoppedRedirectedOrBlocked) {
    const std::pair<std::function<void()>, CellPos> cases[]{
        {[this] { map->walker.stopMove(); }, {6, 5}},
        {[this] {
             map->walker.walkTo({3, 5});
         },
         {3, 5}},
        {[this] {
             map->ground.setBlock({8, 5}, true);
         },
         {7, 5}},
    };
    for (const auto& [interrupt, end] : cases) {
        visit({}, {});
        map->walker.walkTo({9, 5});
        // After two frames the first step is still sliding. A stop lets it finish, which is why
        // that walk ends on 6_5 and not on 5_5.
        runFrames(2);
        interrupt();
        finishWalk();
        EXPECT_EQ(map->window.pos(), end);
        EXPECT_FALSE(map->walker.isPathMoving());
        // A redirected walk counts as one: the change of goal must not announce an end of its own.
        EXPECT_EQ(std::ranges::count(events, "walk ended"), 1);
    }
}

TEST_F(MapObjectTest, ClearingInMidStepLeavesNothingRunning) {
    const int objects = display.objectCount();
    visitHome();
    map->movement.move(HexDir::Left);
    map->clear();
    // Longer than a step, so a task that outlived the map would have reported its arrival by now.
    wait(1s);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(display.objectCount(), objects);
    EXPECT_EQ(core.te.liveTaskCount(), 0);
}

}  // namespace
}  // namespace velmora
