/*
 * Exercises buttons, labels and input fields made for a container that counts the touches reaching
 * it. Buttons note the names of their phases, which shows what a press reports beside what the
 * container sees. The input field is tested both with the on-screen keyboard of the simulator and
 * with the native field of a device, whose size, background and events depend on the device
 * described to the test rig.
 */
#include "ui/ui_text.h"

#include "support/test_core.h"
#include "ui/keyboard_support.h"

namespace velmora::ui_text {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect BOUNDS{10, 0, 100, 20};

class TextWidgetTest : public testing::Test, public TestCore {
protected:
    static constexpr Point INSIDE{100, 100};
    static constexpr Point OUTSIDE{200, 100};

    TextWidgetTest() {
        writeImage("res/face.png", {8, 8});
        // The count is raised before it is compared, so the handler returns true and takes the
        // touch.
        container.onTouch = [this](const TouchEvent&) { return ++containerTouches > 0; };
    }

    Button& button(ButtonOptions options) {
        // Position, picture and handler are overwritten here; a test chooses only the remaining
        // options.
        options.x = INSIDE.x;
        options.y = INSIDE.y;
        options.defaultPicture = "face.png";
        options.pictureSize = {60, 30};
        options.onEvent = [this](const sptools::WidgetEvent& event) {
            phases.push_back(event.phase);
            return true;
        };
        return newButton(core, container, std::move(options));
    }

    Group& container = stage.add<Group>();
    int containerTouches = 0;
    std::vector<std::string> phases;
};

TEST_F(TextWidgetTest, AButtonReleasesOnlyInside) {
    const Button& made = button({.over = "face.png"});
    const DisplayObject& over = made.child(1);
    // The button is 60 wide, so 30 units from its middle is its very edge and still counts as
    // inside. The touch is left open, to be moved out and ended below.
    drag(INSIDE, INSIDE + Point{30, 0}, 1, false);
    EXPECT_TRUE(over.isVisible);
    engine.touch(TouchPhase::Moved, OUTSIDE);
    EXPECT_FALSE(over.isVisible);
    engine.touch(TouchPhase::Ended, OUTSIDE);
    tap(INSIDE);
    // The first press ended outside and has no release; the second press and the release come from
    // the tap.
    EXPECT_THAT(phases, ElementsAre("press", "press", "release"));
    EXPECT_TRUE(made.child(0).isVisible);
    EXPECT_EQ(containerTouches, 0);
}

TEST_F(TextWidgetTest, ADisabledButtonIsFaintAndSwallowsTouches) {
    Button& made = button({.enabled = false});
    tap(INSIDE);
    EXPECT_EQ(made.child(0).alpha, 0.5);
    EXPECT_THAT(phases, IsEmpty());
    // A disabled button reports nothing itself, but it still keeps the touch from the container.
    EXPECT_EQ(containerTouches, 0);

    made.setEnabled(true);
    engine.touch(TouchPhase::Began, INSIDE);
    EXPECT_EQ(made.child(0).alpha, 1);
    EXPECT_EQ(made.xScale, 1.1);
    // Disabling a held button must undo the press at once, both scale and focus, and the end of
    // that touch must not be reported as a release.
    made.setEnabled(false);
    engine.touch(TouchPhase::Ended, INSIDE);
    EXPECT_EQ(made.xScale, 1);
    EXPECT_FALSE(made.isFocus);
    EXPECT_THAT(phases, ElementsAre("press"));
}

TEST_F(TextWidgetTest, AButtonInADraggedContainerAnnouncesItsPressAndPassesEveryPhaseOn) {
    button({}).inDragParent = true;
    core.buttons.btnPress.connect(lifetime, [this](sptools::Widget&) { phases.emplace_back("btnPress"); });
    drag(INSIDE, INSIDE + Point{10, 0}, 1);
    EXPECT_THAT(phases, ElementsAre("press", "btnPress", "release"));
    // The beginning, one move and the end all reach the container, which needs them to follow a
    // drag, while the button still reports its press and release.
    EXPECT_EQ(containerTouches, 3);
}

TEST_F(TextWidgetTest, TheEmbossFollowsTheCaptionsBrightness) {
    Button& made = button({.text = "Go", .offset = 4, .emboss = true});
    EXPECT_EQ(made.highlight->color, Color::bytes(255, 255, 255, 20));
    EXPECT_EQ(made.shadow->color, Color::bytes(0, 0, 0, 128));
    made.textColor = BLACK;
    // Setting the colour alone is not relied upon here; the new text follows it, and the highlight
    // and shadow must then suit black: the highlight's alpha goes from 20 to 140 and the shadow's
    // from 128 to 20.
    made.setText("Stop");
    EXPECT_EQ(made.highlight->color, Color::bytes(255, 255, 255, 140));
    EXPECT_EQ(made.shadow->color, Color::bytes(0, 0, 0, 20));
    // The caption's offset of 4 is part of the height, 4 + 1.5. The child count shows that the new
    // text replaced the old layers and added none.
    EXPECT_EQ(made.highlight->position(), (Point{1.5, 5.5}));
    EXPECT_EQ(made.numChildren(), 4U);
}

TEST_F(TextWidgetTest, ALabelKeepsItsAlignmentAndItsShadowFollows) {
    Label& right = newLabel(core, stage, {.bounds = BOUNDS, .align = Align::Right});
    EXPECT_EQ(right.getText(), " ");
    right.setText("Mushroom");
    // The right edge is the bounds' 10 + 100 = 110, whatever the length of the text.
    EXPECT_NEAR(right.contentBounds().right(), 110, 1e-9);
    right.setText();
    EXPECT_EQ(right.getText(), "");

    Label& ringed = newLabel(core, stage, {.bounds = BOUNDS, .align = Align::Left, .shadow = true});
    ringed.setText("Cap");
    ASSERT_EQ(ringed.numChildren(), 9U);
    // The caption is the last child, over its eight shadow copies. It keeps to the left edge, and
    // the copies widen the label by one unit on either side.
    EXPECT_NEAR(ringed.child(8).contentBounds().x, 10, 1e-9);
    EXPECT_NEAR(ringed.width(), ringed.child(8).width() + 2, 1e-9);

    Label& unbounded = newLabel(core, stage, {.text = "Cap"});
    // A label without bounds or shadow has no child texts, and setting its colour must work all
    // the same.
    unbounded.setTextColor(0);
    EXPECT_EQ(unbounded.numChildren(), 0U);
}

TEST_F(TextWidgetTest, TheSimulatorsFieldTypesOnFromItsTextAndTakesItsKeyboardAlong) {
    InputText& input = newText(core, container, {.bounds = BOUNDS, .text = "old", .align = Align::Left});
    // The text option is not shown in the simulator's field, but a text set later is, and typing
    // goes on from its end.
    EXPECT_EQ(input.getText(), "");
    input.setText("a very long mushroo");
    tap(BOUNDS.centre());
    tapKeys(*this, *input.kb, {"M"});
    EXPECT_EQ(input.getText(), "a very long mushroom");
    const auto* shown = input.find([](DisplayObject& object) { return dynamic_cast<Text*>(&object); });
    // The text is too long for the field. Although it is aligned left, its end is kept in view, so
    // that the letter just typed can be seen.
    EXPECT_NEAR(shown->contentBounds().right(), BOUNDS.right(), 1e-9);

    // The keyboard was opened by the tap on the field, and it must leave the stage with the
    // field's container.
    container.removeSelf();
    EXPECT_EQ(stage.numChildren(), 0U);
}

TEST(DeviceTextTest, SizeAndBackgroundFollowTheDevice) {
    struct Case {
        const char* platform;
        const char* version;
        double pixelWidth;
        double fontSize;
        bool hasBackground;
    };
    // A size of 30 becomes 15 in the first and third cases and stays 30 in the second, which also
    // loses its background. The third has the second's version and width, so it is the platform's
    // name that makes the difference.
    for (const Case& each :
         {Case{"iPhone OS", "10.3", 640, 15, true}, Case{"iPhone OS", "4.3", 1280, 30, false},
          Case{"Android", "4.3", 1280, 15, true}}) {
        TestCore rig(
            {.screen = {.pixels = {each.pixelWidth, each.pixelWidth * 1.5}},
             .device = {
                 .environment = "device", .platformName = each.platform, .platformVersion = each.version}});
        const InputText& input = newText(rig.core, rig.stage, {.bounds = BOUNDS, .text = "", .size = 30});
        const TextFieldOptions& made = dynamic_cast<TextField&>(input.child(0)).options;
        EXPECT_EQ(made.fontSize, each.fontSize) << each.platform << each.version;
        EXPECT_EQ(made.hasBackground, each.hasBackground) << each.platform << each.version;
    }
}

TEST(DeviceTextTest, SubmittingClosesTheKeyboardFirst) {
    TestCore rig({.device = {.environment = "device"}});
    std::vector<EditPhase> phases;
    const InputText& input = newText(
        rig.core, rig.stage,
        {.bounds = BOUNDS, .text = "a", .focusKeyboard = true, .onInputEvent = [&](const EditEvent& event) {
             phases.push_back(event.phase);
         }});
    // The field asked for the focus when it was made, so typing needs no tap. The letter is added
    // to the initial text, giving ab.
    rig.display.input.text("b");
    rig.engine.key({"return"});
    EXPECT_EQ(input.getText(), "ab");
    // The end of editing is reported before the submission, so a handler of the latter finds the
    // keyboard closed.
    EXPECT_THAT(phases,
                ElementsAre(EditPhase::Began, EditPhase::Editing, EditPhase::Ended, EditPhase::Submitted));

    // A field made without a text option ignores a text set later, unlike one made with a text.
    InputText& textless = newText(rig.core, rig.stage, {.bounds = BOUNDS, .focusKeyboard = true});
    textless.setText("c");
    EXPECT_EQ(textless.getText(), "");
}

}  // namespace
}  // namespace velmora::ui_text
