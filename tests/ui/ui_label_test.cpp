/*
 * Checks the text labels that layouts and code create: how numbered placeholders are filled, what
 * replaces missing or wrong options, how outlines are built from copies, and how a bitmap font
 * label is anchored and wrapped.
 */
#include <gmock/gmock.h>

#include "support/test_ui.h"

namespace velmora {
namespace {

// Throws if the child is not a text, so a wrong index fails the test at once.
const Text& textAt(const Label& label, std::size_t index) {
    return dynamic_cast<const Text&>(label.child(index));
}

TEST(Label, FillsItsTemplateAnewEachTime) {
    TestUi rig;
    Label& label = ui_label::newLabel(rig.stage, {.text = "{1} {2} {1} {12}"});
    EXPECT_EQ(label.setTextParams(7), "7 {2} 7 {12}");
    // An empty optional leaves its placeholder in place, so a later parameter can be given alone.
    EXPECT_EQ(label.setTextParams(std::nullopt, 2.5), "{1} 2.5 {1} {12}");
    label.setText("other");
    // The template outlives setText. Parameters go in one after another, so the {2} brought in by
    // the first is itself replaced by the second. {12} must not be mistaken for {1}.
    EXPECT_EQ(label.setTextParams("{2}", std::string("b")), "b b b {12}");
    label.setTextParams(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, "z");
    EXPECT_EQ(label.getText(), "1 2 1 z");
}

TEST(Label, HasDefaultsForWhatALayoutLeavesOutOrGetsWrong) {
    TestUi rig;
    // The size is a string and not a number, so the default of 20 applies. The label has no id and
    // is found under the default one.
    TuiObject& root = rig.build(R"({"type": "group", "children": [{"type": "label", "fontsize": "30"}]})");
    Label& label = *root.tui_all<Label>("unknow");
    EXPECT_EQ(label.data.fontsize, 20);
    EXPECT_EQ(label.getText(), " ");
    label.setText();
    EXPECT_EQ(label.getText(), "");
}

TEST(Label, ItsOutlineFollowsTheTextButNotTheColour) {
    TestUi rig({.screen = {.pixels = {1440, 2160}}});
    const Color red{1, 0, 0};
    Label& label = ui_label::newLabel(rig.stage, {.stroke = true});
    label.setText(12);
    label.setColor(red);
    // Eight outline copies come first and the caption is the ninth child, drawn over them. A new
    // text must reach them all, a new colour only the last.
    ASSERT_EQ(label.numChildren(), 9);
    EXPECT_EQ(textAt(label, 7).position(), (Point{0.5, 1}));
    EXPECT_EQ(textAt(label, 7).text(), "12");
    EXPECT_EQ(textAt(label, 7).color, BLACK);
    EXPECT_EQ(textAt(label, 8).color, red);

    const Label& embossed = ui_label_new::newLabel(rig.stage, {.color = red, .stroke = true});
    ASSERT_EQ(embossed.numChildren(), 1);
    // This kind draws no copies; its shadow is the inverse of the caption's colour, (0, 1, 1) for
    // red.
    EXPECT_EQ(textAt(embossed, 0).emboss.value_or(Emboss{}).shadow, (Color{0, 1, 1}));
}

TEST(BitmapLabel, KeepsItsAnchoredEdgeAndItsFirstTemplate) {
    TestUi rig;
    rig.writeImage("res/f.png", {10, 10});
    rig.writeFile("res/f.fnt", R"({"image": "f.png", "lineHeight": 10, "glyphs": {
        "1": {"x": 0, "y": 0, "width": 10, "height": 10, "xoffset": 0, "yoffset": 0, "advance": 10}}})");
    TuiObject& root = rig.build(R"({"type": "group", "children": [
        {"type": "labelbmf", "id": "n", "font": "f.fnt", "text": "{1} {2}", "anchor": [1, 0], "pos": [100, 5]}]})");
    TuiText& label = root.label("n");
    EXPECT_EQ(label.setTextParams(1), "1 {2}");
    label.setTextParams(11, 1);
    // Three glyphs of 10 and a space of 8 make 38. The right edge stays at 62 + 38 = 100, where
    // the anchor holds it.
    EXPECT_EQ(label.contentBounds(), (Rect{62, 0, 38, 10}));
    label.setText("11 1", 25);
    // A width of 25 has room for the first word, 20 wide, but not for both, so there are two lines
    // of 10.
    EXPECT_EQ(label.height(), 20);
}

}  // namespace
}  // namespace velmora
