/*
 * Tracks one touch per button and tells the listener about it. `Button::handleTouch` takes the
 * focus when a touch begins, keeps `holding` until it is over, and has the subclass show the
 * pressed look through `showPressed` before `onEvent` hears of it.
 */
#include "platform/widgets/button.h"

#include "platform/display/display.h"

namespace velmora {

namespace {

constexpr Color FACE = Color::hex(0x7fd650);
constexpr Color FACE_PRESSED = Color::hex(0x46a347);
constexpr Color LABEL_INK = Color::hex(0x3b2440);
constexpr double OUTLINE_WIDTH = 1.6;
constexpr double CORNER_SHARE = 0.3;

}  // namespace

void Button::setEnabled(bool enable) {
    if (!enable && holding) display.input.cancelTouch();
    enabled = enable;
}

bool Button::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began && enabled) {
        holding = true;
        display.input.setFocus(this);
    }
    // A touch that is not held is passed on by a disabled button and swallowed by an enabled one.
    if (!holding) return enabled;

    const bool inside = contentBounds().contains(event.point());
    holding = !event.isOver();
    pressed = holding && inside;
    showPressed(pressed);

    TouchEvent told = event;
    if (event.phase == TouchPhase::Ended && !inside) told.phase = TouchPhase::Cancelled;
    // Called through a copy, since the listener may replace `onEvent` or remove the button, as an
    // alert's button does. No member is touched afterwards.
    if (const auto listener = onEvent) listener(told);
    return true;
}

// `face` reads the member `normal`, because the parameter has been moved from. This needs `normal`
// to be declared before `face`.
ImageButton::ImageButton(Display& display, Picture normal, Picture over)
    : Button(display), normal(std::move(normal)), over(std::move(over)), face(add<Image>(this->normal)) {}

void ImageButton::showPressed(bool down) {
    face.setPicture(down && over ? over : normal);
}

TextButton::TextButton(Display& display, std::string label, Size size, double fontSize)
    : Button(display),
      face(add<RectShape>(Rect::around({}, size), FACE, size.height * CORNER_SHARE)),
      caption(add<Text>(std::move(label), TextStyle{.fontSize = fontSize, .align = TextAlign::Center})) {
    face.stroke = {OUTLINE_WIDTH, LABEL_INK};
    caption.color = LABEL_INK;
}

void TextButton::showPressed(bool down) {
    face.fill = down ? FACE_PRESSED : FACE;
}

}  // namespace velmora
