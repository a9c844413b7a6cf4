/*
 * Fills scrolling lists with small rows and checks their layout, their scrolling, the arrow that
 * hints at further rows, and the events that rows report. Most tests build a list with one helper,
 * whose callbacks note the row numbers touched and removed. Row numbers given to and reported by
 * the list count from 1, while its vector of rows counts from 0. The geometry tests rest on rows
 * 60 long and an arrow that takes up 21 units.
 */
#include "ui/ui_customlist.h"

#include <gmock/gmock.h>

#include "support/test_ui.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct Entry {
    std::string name;
};

/// Lists at the screen's top left, whose rows are 60 by 60 with a button that fills them, under its icon.
/// The arrow is the game's size, so that it reaches 16 + 5 units into the list as it bobs.
class List : public testing::Test, public TestUi {
protected:
    static constexpr double ARROW_REACH = 21;

    List() {
        writeImage("res/a.png", {60, 60});
        writeImage("res/arrow.png", {24, 16});
        writeFile("res/row.tui", R"({"type": "group", "boxsize": [60, 60], "children": [
            {"type": "button", "id": "btn", "imagedefault": "a.png", "pos": [50, 50, 4], "children": [
                {"type": "sprite", "image": "a.png"}]}]})");
    }

    CustomList<Entry>& make(ListStyle style, Size size, int rows) {
        const ListOptions<Entry> options{
            .rect = {0, 0, size.width, size.height},
            .style = style,
            .onItemCreate =
                [](ListView& list, int index, const Entry& entry) {
                    // An entry without a name yields no row, which lets a test see how the list
                    // refuses an item.
                    return entry.name.empty() ? nullptr : &list.loadRow("row.tui", index);
                },
            .onItemEvent = [this](ListView&, int index, const TuiEvent&) { touched.push_back(index); },
            .onItemRemove = [this](ListView&, TuiObject&, int index) { removed.push_back(index); },
            .arrowfile = "arrow.png"};
        auto& list = stage.add<CustomList<Entry>>(ui.mgr_tui, options);
        // A list is placed by its middle, so half its size puts its top left corner at (0, 0).
        list.moveTo({size.width / 2, size.height / 2});
        for (int row = 1; row <= rows; ++row) {
            list.add({std::to_string(row)});
        }
        return list;
    }

    // The middles along the vertical axis show order and gaps at once: rows of 60 without gaps
    // give 30, 90, 150 and so on.
    static std::vector<double> centres(const ListView& list) {
        std::vector<double> heights;
        for (const auto& row : list.layerItems) {
            heights.push_back(row->contentBounds().centre().y);
        }
        return heights;
    }

    std::vector<int> touched;
    std::vector<int> removed;
};

TEST_F(List, StacksRowsAndClosesGaps) {
    auto& list = make(LIST_STYLE_VERTICAL, {100, 200}, 2);
    list.insertItem(1, {"first"});
    // A position past the end means the end. The rows are now first, 1, 2, last.
    list.insertItem(10, {"last"});
    EXPECT_FALSE(list.insertItem(2, {}));
    EXPECT_THAT(centres(list), ElementsAre(30, 90, 150, 210));
    EXPECT_EQ(list.layerItems[0]->contentBounds().centre().x, 50);
    EXPECT_EQ(list.indexOf("1"), 2);
    EXPECT_EQ(list.indexOf("last"), 4);

    // The copy keeps the four rows in their old order, and an entry turns null when its row is
    // destroyed.
    const auto rows = list.layerItems;
    // Position 0 is taken as the first row. It is hidden but not destroyed, and it no longer
    // counts in the list, so position 2 is now the row named 2, which is rows[2] in the copy.
    list.hideItem(0);
    list.removeItem(2);
    EXPECT_FALSE(rows[0]->isVisible);
    EXPECT_FALSE(rows[2]);
    EXPECT_THAT(centres(list), ElementsAre(30, 90));
    EXPECT_EQ(list.scrollView->scrollSize().height, 120);
    EXPECT_EQ(list.indexOf("2"), -1);

    // The two rows left are reported from last to first, as 2 and then 1. Removing from the
    // emptied list must do nothing and report nothing.
    list.uninit();
    list.removeItem(1);
    EXPECT_THAT(removed, ElementsAre(1, 2, 2, 1));
    EXPECT_EQ(list.numChildren(), 0);
}

TEST_F(List, TheArrowShowsWhileRowsLieBelow) {
    auto& list = make(LIST_STYLE_VERTICAL, {100, 208}, 3);
    EXPECT_FALSE(list.arrowSprite->isVisible);
    // Three rows take 180 of the 208 units; the fourth makes 240, so some of it lies below.
    list.add({"4"});
    EXPECT_TRUE(list.arrowSprite->isVisible);
    list.scrollToTail();
    wait(400ms);
    // The window ends on the third row: a fourth would show only 7 of its 60 units above the arrow.
    EXPECT_EQ(list.scrollView->contentPosition().y, 180 - 240);
    EXPECT_FALSE(list.arrowSprite->isVisible);
    list.scrollToHead();
    wait(100ms);
    EXPECT_TRUE(list.arrowSprite->isVisible);

    // No row is drawn beside the arrow, but a finger there drags them all the same.
    drag({20, 208 - ARROW_REACH / 2}, {20, 150});
    // The finger moves up 47.5 units, from 197.5 to 150. The test asks only for more than 20, as
    // the list may come to rest elsewhere.
    wait(1s);
    EXPECT_LT(list.scrollView->contentPosition().y, -20);
}

TEST_F(List, AtRestAColumnShowsNoRowCutThroughItsMiddle) {
    // Rows of 60 above an arrow that reaches 21 units in: the window ends on the last row that shows, nearly
    // whole, what is left; only a sideways list keeps all that is left.
    const std::tuple<ListStyle, double, double> cases[] = {
        {LIST_STYLE_VERTICAL, 208, 180}, {LIST_STYLE_VERTICAL, 253, 232}, {LIST_STYLE_HORIZONTAL, 208, 187}};
    // Take 253: without the arrow's 21 units 232 are left, which is three rows and 52 of the
    // fourth's 60, so all of it is kept. With 208 only 7 units of a fourth row would show, and the
    // window shrinks to 180.
    for (const auto& [style, length, window] : cases) {
        SCOPED_TRACE(length);
        const bool vertical = style == LIST_STYLE_VERTICAL;
        // Five rows take 300 units, more than any length tried, so the arrow is needed in each
        // case.
        auto& list = make(style, vertical ? Size{100, length} : Size{length, 100}, 5);
        const Rect shown = list.scrollView->contentBounds();
        EXPECT_EQ(vertical ? shown.height : shown.width, window);
        list.removeSelf();
    }
}

TEST_F(List, AHorizontalListCentresARowAndOverlooksItsLast80Units) {
    // Six rows overflow the 300 units by 60, which is within the 80 overlooked; seven overflow by
    // 120 and bring up the arrow.
    auto& list = make(LIST_STYLE_HORIZONTAL, {300, 80}, 6);
    EXPECT_FALSE(list.arrowSprite->isVisible);
    list.add({"7"});
    EXPECT_TRUE(list.arrowSprite->isVisible);
    // Row 4 has its middle at 210 and the window at 139.5, so the list scrolls by 70.5. Only 420 -
    // 300 - 70.5 = 49.5 units then lie beyond the frame, and the arrow goes.
    list.scrollTo(4);
    wait(400ms);
    // The middle of what is seen of the rows, left of the arrow.
    EXPECT_EQ(list.layerItems[3]->contentBounds().centre(), (Point{(300 - ARROW_REACH) / 2, 40}));
    EXPECT_FALSE(list.arrowSprite->isVisible);
}

/// Where the arrow reaches as it bobs, on the screen.
Rect reachOf(TestUi& ui, const Image& arrow) {
    // The union of 30 frames, half a second in all, covers the whole bob; a single frame would
    // show just one position of it.
    Rect reach = arrow.contentBounds();
    for (int frame = 0; frame < 30; ++frame) {
        ui.wait(1000ms / 60);
        reach = reach.united(arrow.contentBounds());
    }
    return reach;
}

TEST_F(List, TheArrowBobsWhollyInsideTheListsFrame) {
    // So a list whose frame reaches the screen's edge shows all of its arrow.
    for (const ListStyle style : {LIST_STYLE_VERTICAL, LIST_STYLE_HORIZONTAL}) {
        SCOPED_TRACE(style);
        const Size size = style == LIST_STYLE_VERTICAL ? Size{100, 200} : Size{300, 80};
        auto& list = make(style, size, 9);
        const Rect arrow = reachOf(*this, *list.arrowSprite);
        const Rect frame{0, 0, size.width, size.height};
        // The intersection equals the arrow only if the frame contains all of it.
        EXPECT_EQ(arrow.intersected(frame), arrow) << arrow;
        EXPECT_EQ(style == LIST_STYLE_VERTICAL ? arrow.height : arrow.width, ARROW_REACH);
        list.removeSelf();
    }
}

TEST_F(List, NoRowIsDrawnUnderTheArrowAndTheLastIsWholeAtTheEnd) {
    for (const ListStyle style : {LIST_STYLE_VERTICAL, LIST_STYLE_HORIZONTAL}) {
        SCOPED_TRACE(style);
        const bool vertical = style == LIST_STYLE_VERTICAL;
        auto& list = make(style, vertical ? Size{100, 200} : Size{300, 80}, 9);
        const Rect arrow = reachOf(*this, *list.arrowSprite);
        // Nine rows are 540 long, so the vertical list scrolls up to 540 - 200 + 21 = 361. The
        // arrow's share is added because rows stop short of it.
        const double end = list.extent() - (vertical ? 200 : 300) + ARROW_REACH;
        int seen = 0;
        for (double scrolled = 0; scrolled <= end; scrolled += 4) {
            // The scroll takes 1 ms and the wait is longer, so the positions are read when it has
            // arrived.
            list.scrollView->scrollTo(vertical ? Point{0, -scrolled} : Point{-scrolled, 0}, 1ms);
            wait(50ms);
            if (!list.arrowSprite->isShown()) continue;
            ++seen;
            const Rect window = list.scrollView->contentBounds();
            for (const auto& row : list.layerItems) {
                // Rows go on beyond the window, so they are cut to it first; what is left is what
                // can be drawn, and that must not meet the arrow.
                EXPECT_TRUE(row->contentBounds().intersected(window).intersected(arrow).isEmpty())
                    << "scrolled " << scrolled;
            }
        }
        // Without this the loop could pass by skipping each position for want of an arrow.
        EXPECT_GT(seen, 20);
        list.scrollToTail();
        wait(400ms);
        const Rect last = list.layerItems.back()->contentBounds();
        EXPECT_EQ(last.intersected(list.scrollView->contentBounds()), last);
        list.removeSelf();
    }
}

TEST_F(List, ATouchIsAnItemEventUntilItMovesFarAlongTheList) {
    auto& list = make(LIST_STYLE_VERTICAL, {100, 200}, 9);
    // 15 units along the list is still a touch, here on row 2, which covers 60 to 120. Moving 50
    // units across is one too, on row 3. The third drag goes 16 units along and becomes a scroll.
    drag({50, 90}, {50, 75});
    drag({25, 150}, {75, 150});
    drag({50, 90}, {50, 74});
    EXPECT_THAT(touched, ElementsAre(2, 3));
    TuiButton& dragged = list.layerItems[1]->button("btn");
    // The button had been pressed when the scroll took over, and it must not stay dipped.
    EXPECT_EQ(dragged.y, dragged.orgY);

    list.setLocked(true);
    // The scroll begun above has to settle first, or its own movement would look like a failure of
    // the lock.
    wait(1s);
    const Point resting = list.scrollView->contentPosition();
    drag({50, 110}, {50, 70});
    EXPECT_EQ(list.scrollView->contentPosition(), resting);
    list.setLocked(false);
    drag({50, 150}, {50, 50});
    EXPECT_LT(list.scrollView->contentPosition().y, resting.y - 50);
    // Neither the locked drag nor the long one may have reported a row.
    EXPECT_THAT(touched, ElementsAre(2, 3));
}

TEST_F(List, RowsMadeByHandTakeTheirDrawnSize) {
    const auto makeRow = [](ListView& list, int, const std::string& text) {
        TuiObject& row = list.newRow();
        ui_label::newLabel(row, {.text = text, .fontsize = 16});
        return &row;
    };
    auto& list = stage.add<CustomList<>>(ui.mgr_tui, ListOptions<std::string>{.onItemCreate = makeRow});
    // Without an argument the list adds its default text, which the row then shows.
    list.add();
    list.add("two\nlines");
    EXPECT_EQ(list.items.front(), "listitem");
    EXPECT_EQ(list.layerItems[1]->y, 40);
}

}  // namespace
}  // namespace velmora
