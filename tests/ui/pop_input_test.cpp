/*
 * Opens a text input dialog through a popup manager, works it with its on-screen keyboard and
 * buttons, and checks what its callbacks receive. Accepted texts collect in one vector, so both
 * their order and their number can be compared. Buttons are found by their id anywhere on the
 * stage.
 */
#include "ui/pop_input.h"

#include "support/test_core.h"
#include "ui/keyboard_support.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputDialogTest : public testing::Test, public TestCore {
protected:
    // The 80 wide letters make the message long enough to test that the panel still fits the
    // screen.
    InputDialog& open(std::function<void()> onCancle = {}) {
        const auto onOk = [this](const std::string& text) {
            // When the answer arrives the dialog is still the stage's first child, but it must
            // already be hidden.
            EXPECT_FALSE(stage.child(0).isShown());
            answers.push_back(text);
        };
        return mgr_popup.newDlgScene<InputDialog>(
            core, mgr_popup, InputDialogParams{"Name", std::string(80, 'm'), onOk, std::move(onCancle)});
    }

    void press(std::string_view id) {
        tap(*stage.find([id](DisplayObject& object) { return object.id == id; }));
    }

    PopupManager mgr_popup{display};
    std::vector<std::string> answers;
};

TEST_F(InputDialogTest, FitsTheScreenAboveTheKeyboard) {
    const Rect panel = open().view.contentBounds();
    EXPECT_GT(panel.x, 0);
    EXPECT_GT(panel.y, 0);
    EXPECT_NEAR(panel.centre().x, display.centre().x, 1e-9);
    EXPECT_LT(panel.bottom(), Keyboard::panelBounds(display).y);
}

TEST_F(InputDialogTest, OkGivesTheTextOnceAfterTheDialogHasGone) {
    tapKeys(*this, *open().inputText->kb, {"H", "I"});
    press("btn_ok");
    press("btn_cancel");
    // The answer is delivered later, not during the tap, and the cancel that follows OK must not
    // replace it.
    EXPECT_THAT(answers, IsEmpty());
    wait(100ms);
    EXPECT_EQ(stage.numChildren(), 0U);

    open();
    press("btn_ok");
    wait(100ms);
    EXPECT_THAT(answers, ElementsAre("hi", ""));
}

TEST_F(InputDialogTest, CancelCallsOnlyItsOwnCallbackIfThereIsOne) {
    int cancels = 0;
    // The second entry is an empty function: cancelling without a callback must simply close the
    // dialog.
    for (const auto& onCancle : {std::function<void()>([&] { ++cancels; }), {}}) {
        open(onCancle);
        press("btn_cancel");
        wait(100ms);
        EXPECT_EQ(stage.numChildren(), 0U);
    }
    EXPECT_EQ(cancels, 1);
    EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace velmora
