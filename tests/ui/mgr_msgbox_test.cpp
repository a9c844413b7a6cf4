/*
 * Opens message boxes, taps their buttons at chosen moments and checks which callback runs, how
 * often, and when the box has left the stage. The helper returns the layout of the box on top of
 * the stack, so a test can reach its buttons by name. The two counters are the record that the
 * tests compare.
 */
#include <gmock/gmock.h>

#include "support/test_ui.h"

namespace velmora {
namespace {

class MessageBox : public testing::Test, public TestUi {
protected:
    // The waits are measured against this: OK is deaf until it has passed since opening, and a
    // closed box needs as long to leave the stage.
    static constexpr Millis FADE = 400ms;

    MessageBox() : TestUi({.shippedResources = true}) {}

    TuiObject& open(MsgBoxOptions options, const char* file = MsgBoxManager::QUESTION) {
        ui.mgr_msgbox.show(file, std::move(options));
        return ui.mgr_msgbox.top()->tui();
    }

    int oks = 0;
    int cancels = 0;
    MsgBoxOptions question{
        .msg = "Sure?", .ok = "Yes", .onOk = [this] { ++oks; }, .onCancel = [this] { ++cancels; }};
};

TEST_F(MessageBox, AnswersOnceAfterItsFadeAndShieldsWhatIsBeneath) {
    stage.add<RectShape>(display.screen.contentRect()).onTouch = [](const TouchEvent&) {
        ADD_FAILURE() << "touched through the box";
        return true;
    };
    for (const char* file : {MsgBoxManager::QUESTION, MsgBoxManager::REWARD}) {
        oks = 0;
        TuiButton& ok = open(question, file).button("btnOk");
        EXPECT_EQ(ok.label("lblCaption").getText(), "Yes");
        // At 100 ms the first tap falls within the fade and must not count. At 500 ms the first of
        // two taps counts, and the second finds the box already answered.
        wait(100ms);
        tap(ok);
        EXPECT_EQ(oks, 0);
        wait(FADE);
        tap(ok);
        tap(ok);
        EXPECT_EQ(oks, 1);
        wait(FADE);
        EXPECT_EQ(stage.numChildren(), 1);
    }
    EXPECT_THAT(engine.missing.all(), testing::IsEmpty());
}

TEST_F(MessageBox, ClosedDuringItsFadeInItNeverTakesAnOk) {
    TuiObject& box = open(question);
    // Close is tapped at 200 ms and counts as the cancel; OK follows at 330 ms, still short of the
    // 400 ms fade.
    wait(200ms);
    tap(box.button("btnClose"));
    wait(130ms);
    tap(box.button("btnOk"));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
}

TEST_F(MessageBox, ALoneOkIsCentredAndMayKeepTheBoxOpen) {
    // Returning true keeps the box open: the first tap gives 1 < 2, the second 2 < 2, which closes
    // it.
    TuiObject& box = open({.onOk = [this] { return ++oks < 2; }});
    wait(3s);
    EXPECT_EQ(box.button("btnOk").localToContent().x, display.centre().x);
    EXPECT_FALSE(box.button("btnCancel").isVisible || box.button("btnClose").isVisible);
    tap(box.button("btnOk"));
    EXPECT_NE(ui.mgr_msgbox.top(), nullptr);
    tap(box.button("btnOk"));
    EXPECT_EQ(ui.mgr_msgbox.top(), nullptr);
}

TEST_F(MessageBox, WithNothingToPressItClosesItself) {
    open({.time = 500ms});
    // This box has callbacks but a layout the test never writes, so it has to go by itself without
    // running either.
    open(question, "gone.tui");
    wait(1s);
    EXPECT_EQ(stage.numChildren(), 1);
    wait(1s + FADE);
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(oks + cancels, 0);
}

TEST_F(MessageBox, ABoxOpenedByAnotherTakesItsPlaceInTheStack) {
    open({.msg = "bottom", .onOk = [] {}});
    // The handler opens a box while its own is being answered. The answered one must leave from
    // the middle of the stack, not the newcomer from its top.
    TuiObject& middle = open({.onOk = [this] { open(question); }});
    wait(FADE);
    tap(middle.button("btnOk"));
    for (const char* message : {"Sure?", "bottom"}) {
        ASSERT_NE(ui.mgr_msgbox.top(), nullptr);
        EXPECT_EQ(ui.mgr_msgbox.top()->tui().label("lblMsg").getText(), message);
        EXPECT_TRUE(ui.mgr_msgbox.closeTop());
    }
    EXPECT_FALSE(ui.mgr_msgbox.closeTop());
}

}  // namespace
}  // namespace velmora
