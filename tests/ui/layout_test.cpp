/*
 * Builds layouts from JSON text and checks where their nodes land, what they show and how damage
 * is handled. `build` writes the text as "test.tui" and loads it past the cache, after which the
 * tests find nodes by id from the root. In a layout the origin is a box's lower left corner, while
 * the y of the display grows downwards, so positions inside a box are negative upwards. Faults are
 * expected in `engine.missing` while the rest of the layout still stands.
 */
#include <gmock/gmock.h>

#include "support/test_ui.h"
#include "ui/tui_input.h"
#include "ui/tui_scroll_view.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Layout : public testing::Test, public TestUi {
protected:
    Layout() { writeImage("res/a.png", {30, 30}); }

    /// The nodes in a root of 100 by 50 at the screen's top left.
    TuiObject& buildInBox(const std::string& nodes) {
        return build(R"({"type": "group", "id": "root", "boxsize": [100, 50], "children": [)" + nodes + "]}");
    }
};

TEST_F(Layout, PlacesByEveryPositionMode) {
    // In a box of 100 by 50, [10, 20] is measured from the lower left in mode 0 (y -20), the upper
    // left in 1 (50 - 20, so y -30), the upper right in 2 (x 100 - 10 = 90) and the lower right in
    // 3. Mode 4 takes percentages: 10% of 100 and 20% of 50 are both 10. An unknown mode such as
    // 9, or none, acts as mode 1.
    const std::pair<std::string, Point> cases[] = {
        {"[10, 20, 0]", {10, -20}}, {"[10, 20]", {10, -30}},    {"[10, 20, 1]", {10, -30}},
        {"[10, 20, 2]", {90, -30}}, {"[10, 20, 3]", {90, -20}}, {"[10, 20, 4]", {10, -10}},
        {"[10, 20, 5]", {10, -30}}, {"[10, 20, 9]", {10, -30}}, {"null", {0, 0}}};
    for (const auto& [pos, origin] : cases) {
        // A node without an id is found under "unknow".
        TuiObject& child = buildInBox(R"({"type": "group", "pos": )" + pos + "}").element("unknow");
        EXPECT_EQ(child.position(), origin) << pos;
        EXPECT_EQ((Point{child.orgX, child.orgY}), origin) << pos;
    }
}

TEST_F(Layout, SizesByEverySizeMode) {
    // Mode 1 takes percentages of the parent, and mode 2 takes the numbers off it: 100 - 10 = 90
    // and 50 - 20 = 30. Without a `boxsize` the `contentsize` counts.
    const std::pair<std::string, Size> cases[] = {{"[10, 20, 0]", {10, 20}}, {"[10, 20, 1]", {10, 10}},
                                                  {"[10, 20, 2]", {90, 30}}, {"[10, 20, 4]", {10, 10}},
                                                  {"[50, 20, 3]", {50, 20}}, {"null", {7, 7}}};
    for (const auto& [size, box] : cases) {
        TuiObject& root = buildInBox(R"({"type": "group", "contentsize": [7, 7], "boxsize": )" + size + "}");
        EXPECT_EQ(root.element("unknow").boxSize(), box) << size;
    }
    // The box is as tall as the screen, 576 units, so its origin at the lower left lies at the
    // bottom edge.
    EXPECT_EQ(build(R"({"type": "group", "pos": [0, 0], "boxsize": [100, 100, 1]})").position(),
              (Point{0, 576}));
}

TEST_F(Layout, EachTypeLiesAtItsOriginInItsOwnWay) {
    // The origin is at (50, 40) on the screen, and the anchor [1, 0] asks for the lower right
    // corner to lie there. The plain sprite and the nine-slice obey: 20 + 30 and 10 + 40 both end
    // at 50. The flipped one extends to the right instead. A sprite with a `children` list, even
    // an empty one, is centred on the origin, as are the button and the label, while the rect
    // starts at x 50.
    const std::pair<std::string, Rect> cases[] = {
        {R"("sprite", "image": ["", "a.png"])", {20, 10, 30, 30}},
        {R"("sprite", "image": "a.png", "scale": [2, 1], "flip": [true, false])", {50, 10, 60, 30}},
        {R"("sprite", "image": "a.png", "children": [])", {35, 25, 30, 30}},
        {R"("button", "imagedefault": ["unread", "a.png"])", {35, 25, 30, 30}},
        {R"("scale9sprite", "image": "a.png")", {10, 20, 40, 20}},
        {R"("rect", "color": [1, 2, 3])", {50, 20, 40, 20}},
        {R"("label", "wrap": true)", {30, 30, 40, 20}}};
    for (const auto& [node, bounds] : cases) {
        TuiObject& root =
            buildInBox(R"({"pos": [50, 40], "anchor": [1, 0], "boxsize": [40, 20], "type": )" + node + "}");
        EXPECT_EQ(root.element("unknow").contentBounds(), bounds) << node;
    }
    EXPECT_THAT(engine.missing.all(), IsEmpty());
}

TEST_F(Layout, ChildrenOfAPictureArePlacedAroundItsCentre) {
    TuiObject& root = buildInBox(R"({"type": "sprite", "image": "a.png", "children": [
        {"type": "group", "id": "centre", "pos": [50, 50, 4]}, {"type": "group", "id": "corner"}]})");
    EXPECT_EQ(root.element("centre").position(), (Point{0, 0}));
    // The picture is 30 by 30 around its own centre, so its lower left corner is 15 to the left
    // and 15 down.
    EXPECT_EQ(root.element("corner").position(), (Point{-15, 15}));

    // The new size takes effect only with the layout pass on the root. The sprite then has all of
    // 100 by 50, and its corner moves to (-50, 25).
    root.element("unknow").tui_size = TuiSize{{100, 100}, SIZE_PERCENT};
    root.tui_updateChildrenLayout();
    EXPECT_EQ(root.element("corner").position(), (Point{-50, 25}));
}

TEST_F(Layout, NineSliceStretchesBetweenItsCorners) {
    auto& panel = *buildInBox(R"({"type": "scale9sprite", "id": "p", "image": ["", "a.png"],
        "imagesize": [30, 30], "insetleft": 0, "insetbottom": 4, "boxsize": [100, 40]})")
                       .tui_all<TuiScale9Sprite>("p");
    // The image is 30 by 30, and an inset of 0 or none stands for a third of it, 10. That leaves
    // 100 - 10 - 10 = 80 for the middle column. With the bottom inset of 4, the middle row gets 40
    // - 10 - 4 = 26.
    EXPECT_EQ(panel.piece(panel.obj_tc).drawnBounds(), (Rect{10, -40, 80, 10}));
    EXPECT_EQ(panel.piece(panel.obj_cl).drawnBounds(), (Rect{0, -30, 10, 26}));
    EXPECT_EQ(panel.piece(panel.obj_br).picture().area, (Rect{20, 26, 10, 4}));

    // Two columns of 10 do not fit in a width of 12, so the corners share it, 6 each.
    panel.setSize(12, 40);
    EXPECT_EQ(panel.piece(panel.obj_tr).drawnBounds(), (Rect{6, -40, 6, 10}));
}

TEST_F(Layout, TheParentSizeReachesEveryNodeAndTheCacheKeepsTheFirstLabelBox) {
    writeFile("res/row.tui", R"({"type": "group", "boxsize": [10, 10], "children": [
        {"type": "group", "children": [{"type": "group", "id": "g", "boxsize": [50, 100, 1]}]},
        {"type": "label", "id": "l", "boxsize": [50, 100, 1]}]})");
    const auto widths = [this](double parentWidth, TuiCache cache) {
        // Percentages here refer to the size passed in, not to the root's own box of 10 by 10, and
        // they pass through the group that has no size.
        TuiObject& root = ui.mgr_tui.load(stage, "row.tui", {}, Size{parentWidth, 100}, cache);
        return std::pair(root.element("g").tui_content_width, root.label("l").width());
    };
    EXPECT_EQ(widths(200, TuiCache::Use), std::pair(100.0, 100.0));
    // Half of 300 is 150 for the group, but the cached label keeps the 100 from the first load.
    // Only a load past the cache works it out anew.
    EXPECT_EQ(widths(300, TuiCache::Use), std::pair(150.0, 100.0));
    EXPECT_EQ(widths(300, TuiCache::Bypass), std::pair(150.0, 150.0));
}

TEST_F(Layout, LabelsTakeTheStringOfTheirPathAlsoWhenEmbedded) {
    // The strings must be in place before the layout is built. A key is the file's name and then
    // the ids down to the label; in an embedded file it begins with that file's name, but the ids
    // still start at the outer root.
    setStrings(R"({"test.root.pnl.a": "{1} coins", "part.root.slot.inner.b": "inner"})");
    writeFile("res/parts/part.tui", R"({"type": "group", "id": "inner", "contentsize": [20, 10],
        "children": [{"type": "label", "id": "b", "pos": [0, 0, 2]}]})");
    TuiObject& root = buildInBox(R"(
        {"type": "group", "id": "pnl", "children": [{"type": "label", "id": "a", "text": "own"}]},
        {"type": "label", "id": "c", "text": "own"}, {"type": "tui", "id": "slot", "tui": "parts/part.tui"})");
    EXPECT_EQ(root.label("a").setTextParams(5), "5 coins");
    EXPECT_EQ(root.label("c").getText(), "own");
    EXPECT_EQ(root.label("b").getText(), "inner");
    EXPECT_EQ(root.label("b").localToContent(), (Point{20, 40}));
    // Without a size of its own, the slot takes that of the layout embedded in it.
    EXPECT_EQ(root.element("slot").boxSize(), (Size{20, 10}));
}

TEST_F(Layout, AScrollViewScrollsItsLayoutAndReportsItsEnd) {
    writeImage("res/tall.png", {100, 200});
    writeFile("res/page.tui", R"({"type": "sprite", "id": "page", "image": "tall.png", "pos": [50, 50, 4],
        "contentsize": [100, 200], "children": []})");
    TuiObject& root = buildInBox(
        R"({"type": "scrollview", "id": "s", "tui": "page.tui", "boxsize": [100, 50], "direction": 1})");
    EXPECT_EQ(root.element("page").contentBounds(), (Rect{0, 0, 100, 200}));

    // The drag goes 345 units up, far more than the page can scroll. The wait lets it settle at
    // its end, 50 - 200 = -150.
    drag({50, 45}, {10, -300});
    wait(1s);
    EXPECT_EQ(root.tui_all<TuiScrollView>("s")->view.contentPosition(), (Point{0, -150}));
    EXPECT_EQ(events.front().id, "s");
    EXPECT_EQ(events.back().direction, ScrollDirection::Up);
}

TEST_F(Layout, AnInputFieldShowsItsText) {
    TuiObject& root =
        buildInBox(R"({"type": "inputtext", "id": "name", "text": "Pip", "boxsize": [80, 20]})");
    root.tui_all<TuiInput>("name")->field.setText("Moss");
    EXPECT_EQ(root.element("name").describe().text, "Moss");
}

TEST_F(Layout, AFileThatCannotBeBuiltIsReportedAndTriedAgain) {
    for (const char* damaged : {"{", "[1]", R"({"type": "blob"})", R"({"type": "label"})"}) {
        writeFile("res/bad.tui", damaged);
        // `loadtui` gives null for a file that cannot be built, whereas `load` below gives an
        // object all the same, which callers can use without a check.
        EXPECT_EQ(ui.mgr_tui.loadtui(stage, "bad.tui", {}, {}, TuiCache::Bypass), nullptr) << damaged;
    }
    EXPECT_EQ(stage.numChildren(), 0);

    EXPECT_EQ(ui.mgr_tui.load(stage, "late.tui").filename, "late");
    EXPECT_THAT(engine.missing.all(), AllOf(Contains(HasSubstr("bad.tui")), Contains(HasSubstr("late.tui"))));
    writeFile("res/late.tui", R"({"type": "group"})");
    // The failure was not cached, so the file is found once it exists, even though this load may
    // use the cache.
    EXPECT_NE(ui.mgr_tui.loadtui(stage, "late.tui"), nullptr);
}

TEST_F(Layout, DamagedNodesAreReportedAndTheRestIsBuilt) {
    // "test.tui" embeds "loop.tui", which embeds "test.tui" again. The inner node is reported and
    // the nesting ends there.
    writeFile("res/loop.tui", R"({"type": "tui", "id": "again", "tui": "test.tui"})");
    TuiObject& root = buildInBox(R"({"type": "blob", "id": "odd"}, 7,
        {"type": "tui", "tui": "loop.tui"}, {"type": "scrollview", "id": "hollow", "tui": "gone.tui"},
        {"type": "sprite", "id": "pic", "image": "gone.png"}, {"type": "scale9sprite"}, {"type": "button"},
        {"type": "labelbmf", "text": "1"}, {"type": "group", "id": "last", "pos": "x", "boxsize": [{}]})");
    // Drawing is part of the test: nodes whose pictures are missing must get through a frame as
    // well.
    shoot();
    EXPECT_NE(root.tui_all("last"), nullptr);
    for (const char* fault :
         {"odd in test.tui", "again in loop.tui", "hollow in test.tui", "pic in test.tui"}) {
        EXPECT_THAT(engine.missing.all(), Contains(HasSubstr(fault)));
    }
}

TEST_F(Layout, AnAbsentOrMistypedElementGivesOneHiddenStandIn) {
    TuiObject& root = buildInBox(R"({"type": "label", "id": "text"})");
    TuiButton& standIn = root.button("text");
    standIn.isVisible = true;
    root.label("gone").setTextParams(1);
    EXPECT_FALSE(standIn.isShown());
    // Asking again for the same type and id gives the same object and adds no second report.
    EXPECT_EQ(&root.button("text"), &standIn);
    EXPECT_EQ(root.tui_all("gone"), nullptr);

    root.tui_removeSelf();
    // Lookups on a removed layout still give something that can be called, but report nothing:
    // "late" is not in the list below.
    root.label("text").setText("late");
    root.button("late").setEnabledAni(false);
    EXPECT_THAT(engine.missing.all(),
                ElementsAre("element: button text in test.tui", "element: label gone in test.tui"));
}

}  // namespace
}  // namespace velmora
