/*
 * Types on the on-screen keyboard by tapping its visible labels, as a player would. Each box is
 * tied to a string of the test by a setter and a getter, a tap on the box chooses it, and the
 * strings show what was typed.
 */
#include "ui/keyboard_support.h"

namespace velmora {
namespace {

class KeyboardTest : public testing::Test, public TestPlatform {
protected:
    RectShape& boxFor(std::string& text, double top) {
        auto& box = stage.add<RectShape>(Rect{0, top, 100, 20});
        // Both functions refer to the caller's string, so it must outlive their use by the
        // keyboard.
        keyboard.registerInput(
            box, {[&text](const std::string& typed) { text = typed; }, [&text] { return text; }});
        return box;
    }

    void type(std::initializer_list<std::string_view> labels) { tapKeys(*this, keyboard, labels); }

    Keyboard& keyboard = stage.add<Keyboard>();
};

TEST_F(KeyboardTest, RowsAreCentredInThePanel) {
    keyboard.y = 0;
    const Group& letters = *keyboard.child(1).asGroup();
    // The second row has nine keys of 27.4 with gaps of 10, 326.6 in all. On a screen 384 wide
    // that leaves (384 - 326.6) / 2 = 28.7 on either side.
    const std::pair<std::size_t, Rect> keys[] = {
        {0, {10, 345.6, 27.4, 47.6}}, {10, {28.7, 398.2, 27.4, 47.6}}, {29, {99.76, 503.4, 184.48, 47.6}}};
    for (const auto& [index, expected] : keys) {
        // Each key takes up two children of the group, its box first.
        const Rect box = letters.child(2 * index).contentBounds();
        EXPECT_NEAR((box.centre() - expected.centre()).length(), 0, 1e-6) << box;
        EXPECT_NEAR(box.width, expected.width, 1e-6);
        EXPECT_NEAR(box.height, expected.height, 1e-6);
    }
}

TEST_F(KeyboardTest, TypesThroughShiftAndBothLayoutsUntilEnter) {
    std::string text;
    tap(boxFor(text, 0));
    // The first "←" meets an empty text. Shift stays on until it is tapped again, even across the
    // change of layout, so D is still a capital.
    type({"←", "A", "↑", "B", "C", "space", ".?123", "1", "@", "?", "←", "ABC", "D"});
    EXPECT_EQ(keyboard.toString(), "Keyboard [isShifted=true]");
    type({"↑", "E", "enter"});
    EXPECT_EQ(text, "aBC 1@De");
    wait(250ms);
    EXPECT_FALSE(keyboard.isShown());
}

TEST_F(KeyboardTest, EachBoxGoesOnFromItsOwnText) {
    std::string first = "蘑菇";
    std::string second = "two";
    RectShape& firstBox = boxFor(first, 0);
    RectShape& secondBox = boxFor(second, 50);
    tap(firstBox);
    type({"←", "A"});
    tap(secondBox);
    type({"B"});
    secondBox.removeSelf();
    type({"C"});
    // "←" takes away a whole character, not one of its UTF-8 bytes.
    EXPECT_EQ(first, "蘑a");
    EXPECT_EQ(second, "twob");

    keyboard.removeSelf();
    runFrames(1);
    tap(firstBox);
}

}  // namespace
}  // namespace velmora
