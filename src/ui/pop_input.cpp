/*
 * Asks for a line of text in a panel laid out at fixed coordinates and scaled as a whole to fit
 * above the keyboard. Both buttons end in close, which keeps the text and the button's id, removes
 * the field and hides the scene. Once the scene has faded, afterExit picks the callback from what
 * close kept.
 */
#include "ui/pop_input.h"

#include "core/core.h"
#include "platform/widgets/button.h"

namespace velmora {

namespace {

// Measured from the panel's top-left corner. The panel is then scaled as a whole to fit the screen.
constexpr Rect PANEL{0, 0, 550, 340};
constexpr double PANEL_RADIUS = 12;
constexpr double PANEL_ALPHA = 0.95;
constexpr Color PANEL_FILL = Color::bytes(16, 35, 85);
constexpr Stroke PANEL_STROKE{5, Color::bytes(180, 180, 180)};
constexpr double TITLE_Y = 40;
constexpr double TITLE_SIZE = 50;
constexpr double MESSAGE_Y = 100;
constexpr double TEXT_SIZE = 40;
constexpr Rect FIELD{30, 150, PANEL.width - 60, 60};
constexpr Color FIELD_INK = Color::bytes(55, 35, 5);
constexpr Size BUTTON{246, 66};
constexpr double BUTTON_FONT_SIZE = 44;
// Between the centres of the two buttons. The panel's centre is at 275, so they stand at 142 and
// 408, with 266 - 246 = 20 between them.
constexpr double BUTTON_PITCH = 266;
// The centre of the buttons: 340 - 40 - 33 = 267.
constexpr double BUTTON_Y = PANEL.height - 40 - BUTTON.height / 2;

/// How far the panel's centre lies above the screen's, where there is room.
constexpr double RISE = 140;
constexpr double SCREEN_MARGIN = 10;
constexpr Millis DIALOG_FADE_TIME = 10ms;

constexpr char OK_BUTTON[] = "btn_ok";
constexpr char CANCEL_BUTTON[] = "btn_cancel";

/// A line that would be wider than the field is set smaller.
void addLine(Group& panel, const std::string& text, double size, double y) {
    auto& line = panel.add<Text>(text, TextStyle{.fontSize = size});
    // A title 980 wide at size 50 is set at 50 * 490 / 980 = 25.
    if (line.width() > FIELD.width) line.setStyle({.fontSize = size * FIELD.width / line.width()});
    line.moveTo({PANEL.centre().x, y});
}

}  // namespace

void InputDialog::create() {
    Group& panel = addPanel();
    addLine(panel, params.title, TITLE_SIZE, TITLE_Y);
    addLine(panel, params.msg, TEXT_SIZE, MESSAGE_Y);
    inputText = ui_text::newText(core, panel,
                                 {.bounds = FIELD,
                                  .text = "",
                                  .size = TEXT_SIZE,
                                  .font = "AmericanTypewriter-Bold",
                                  .textColor = FIELD_INK,
                                  .align = ui_text::Align::Left,
                                  .focusKeyboard = true});
    addButton(panel, OK_BUTTON, "Ok", PANEL.centre().x - BUTTON_PITCH / 2);
    addButton(panel, CANCEL_BUTTON, "Cancel", PANEL.centre().x + BUTTON_PITCH / 2);
}

Group& InputDialog::addPanel() {
    // What is left of the content above the keyboard's panel, less a margin of 10 on each side.
    const Rect room =
        Rect{0, 0, display.contentWidth(), Keyboard::panelBounds(display).y}.grown(-SCREEN_MARGIN);
    // Only ever shrinks: a room 440 wide and high enough gives 440 / 550 = 0.8, and so a panel 272
    // high.
    const double scale = std::min({1.0, room.width / PANEL.width, room.height / PANEL.height});
    const double height = PANEL.height * scale;
    // The raised place, unless the panel would then reach below the room. With the screen's centre
    // at 480 and a height of 340 it is 480 - 140 - 170 = 170, but a room that ends at 460 pulls it
    // up to 120.
    const double top = std::min(display.centre().y - RISE - height / 2, room.bottom() - height);

    auto& panel = view.add<Group>();
    panel.setScale(scale);
    // The panel's origin is its top-left corner, hence the half width. Its top also never goes
    // above the room's.
    panel.moveTo({display.centre().x - PANEL.width * scale / 2, std::max(top, room.y)});
    auto& back = panel.add<RectShape>(PANEL, PANEL_FILL, PANEL_RADIUS);
    back.stroke = PANEL_STROKE;
    back.alpha = PANEL_ALPHA;
    return panel;
}

void InputDialog::addButton(Group& panel, const std::string& buttonId, std::string label, double centreX) {
    auto& button = panel.add<TextButton>(std::move(label), BUTTON, BUTTON_FONT_SIZE);
    button.id = buttonId;
    button.moveTo({centreX, BUTTON_Y});
    button.onEvent = [this, buttonId](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) close(buttonId);
    };
}

void InputDialog::close(const std::string& buttonId) {
    // The text must be read before clearRes() removes the field; afterExit comes too late for
    // that.
    if (buttonId == OK_BUTTON && inputText) strInputText = inputText->getText();
    exitByButtonName = buttonId;
    clearRes();
    mgr_popup.hide(*this, fade(DIALOG_FADE_TIME));
}

void InputDialog::clearRes() {
    // The handle is tested because the field may already have been removed by an earlier call.
    if (inputText) inputText->setFocus(false);
    inputText.remove();
}

// Runs after the fade. A dialog hidden in another way than by its buttons has no button name, so
// neither callback runs.
void InputDialog::afterExit() {
    if (exitByButtonName == CANCEL_BUTTON && params.onCancle) params.onCancle();
    if (exitByButtonName != OK_BUTTON) return;
    if (params.onOk) {
        params.onOk(strInputText);
    } else {
        core.log.debug({"pop_input", strInputText});
    }
}

}  // namespace velmora
