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
class List : public testing::Test, public TestUi {
protected:
    List() {
        writeImage("res/a.png", {60, 60});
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
                    return entry.name.empty() ? nullptr : &list.loadRow("row.tui", index);
                },
            .onItemEvent = [this](ListView&, int index, const TuiEvent&) { touched.push_back(index); },
            .onItemRemove = [this](ListView&, TuiObject&, int index) { removed.push_back(index); },
            .arrowfile = "a.png"};
        auto& list = stage.add<CustomList<Entry>>(ui.mgr_tui, options);
        list.moveTo({size.width / 2, size.height / 2});
        for (int row = 1; row <= rows; ++row) {
            list.add({std::to_string(row)});
        }
        return list;
    }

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
    list.insertItem(10, {"last"});
    EXPECT_FALSE(list.insertItem(2, {}));
    EXPECT_THAT(centres(list), ElementsAre(30, 90, 150, 210));
    EXPECT_EQ(list.layerItems[0]->contentBounds().centre().x, 50);
    EXPECT_EQ(list.indexOf("1"), 2);
    EXPECT_EQ(list.indexOf("last"), 4);

    const auto rows = list.layerItems;
    list.hideItem(0);
    list.removeItem(2);
    EXPECT_FALSE(rows[0]->isVisible);
    EXPECT_FALSE(rows[2]);
    EXPECT_THAT(centres(list), ElementsAre(30, 90));
    EXPECT_EQ(list.scrollView->scrollSize().height, 120);
    EXPECT_EQ(list.indexOf("2"), -1);

    list.uninit();
    list.removeItem(1);
    EXPECT_THAT(removed, ElementsAre(1, 2, 2, 1));
    EXPECT_EQ(list.numChildren(), 0);
}

TEST_F(List, TheArrowShowsWhileRowsLieBelow) {
    auto& list = make(LIST_STYLE_VERTICAL, {100, 200}, 3);
    EXPECT_FALSE(list.arrowSprite->isVisible);
    list.add({"4"});
    EXPECT_TRUE(list.arrowSprite->isVisible);
    list.scrollToTail();
    wait(400ms);
    EXPECT_EQ(list.scrollView->contentPosition().y, -40);
    EXPECT_FALSE(list.arrowSprite->isVisible);
    list.scrollToHead();
    wait(100ms);
    EXPECT_TRUE(list.arrowSprite->isVisible);
}

TEST_F(List, AHorizontalListCentresARowAndOverlooksItsLast80Units) {
    auto& list = make(LIST_STYLE_HORIZONTAL, {300, 80}, 6);
    EXPECT_FALSE(list.arrowSprite->isVisible);
    list.add({"7"});
    EXPECT_TRUE(list.arrowSprite->isVisible);
    list.scrollTo(4);
    wait(400ms);
    EXPECT_EQ(list.layerItems[3]->contentBounds().centre(), (Point{150, 40}));
    EXPECT_FALSE(list.arrowSprite->isVisible);
}

TEST_F(List, ATouchIsAnItemEventUntilItMovesFarAlongTheList) {
    auto& list = make(LIST_STYLE_VERTICAL, {100, 200}, 9);
    drag({50, 90}, {50, 75});
    drag({25, 150}, {75, 150});
    drag({50, 90}, {50, 74});
    EXPECT_THAT(touched, ElementsAre(2, 3));
    TuiButton& dragged = list.layerItems[1]->button("btn");
    EXPECT_EQ(dragged.y, dragged.orgY);

    list.setLocked(true);
    wait(1s);
    const Point resting = list.scrollView->contentPosition();
    drag({50, 110}, {50, 70});
    EXPECT_EQ(list.scrollView->contentPosition(), resting);
    list.setLocked(false);
    drag({50, 150}, {50, 50});
    EXPECT_LT(list.scrollView->contentPosition().y, resting.y - 50);
    EXPECT_THAT(touched, ElementsAre(2, 3));
}

TEST_F(List, RowsMadeByHandTakeTheirDrawnSize) {
    const auto makeRow = [](ListView& list, int, const std::string& text) {
        TuiObject& row = list.newRow();
        ui_label::newLabel(row, {.text = text, .fontsize = 16});
        return &row;
    };
    auto& list = stage.add<CustomList<>>(ui.mgr_tui, ListOptions<std::string>{.onItemCreate = makeRow});
    list.add();
    list.add("two\nlines");
    EXPECT_EQ(list.items.front(), "listitem");
    EXPECT_EQ(list.layerItems[1]->y, 40);
}

}  // namespace
}  // namespace velmora
