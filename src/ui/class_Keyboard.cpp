/*
 * Draws a panel of keys in two layouts and edits one text buffer for the input that is currently
 * selected. A touched key goes through press, which either types or carries out the key's action,
 * and an edit made by a key is handed on to the input's setText. A touch on a registered target
 * writes the buffer to the old input before it loads the new one. Showing and hiding slide and
 * fade the whole group.
 */
#include "ui/class_Keyboard.h"

#include <fmt/format.h>

#include "core/sptools_text.h"
#include "platform/display/display.h"
#include "platform/display/text.h"
#include "platform/utf8.h"

namespace velmora {

namespace {

constexpr Color KEYBOARD_FILL{0.4, 0.4, 0.4};
constexpr Color KEY_FILL{0.7, 0.7, 0.7};
constexpr Color SHIFTED_FILL{0.4, 0.8, 0.4};
constexpr double PANEL_INSET = 5;
constexpr double KEY_RADIUS = 3;
constexpr Millis SLIDE_TIME = 200ms;

/// Takes every touch on the object, and acts when one ends there.
void onTouchEnded(DisplayObject& object, std::function<void()> action) {
    object.onTouch = [action = std::move(action)](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) action();
        return true;
    };
}

}  // namespace

Keyboard::Keyboard(Display& display, KeyboardOptions options) : Group(display), options(std::move(options)) {
    add<RectShape>(panelBounds(display), KEYBOARD_FILL).swallowTouches();
    letters = addLayout(keyboards::alpha());
    symbols = addLayout(keyboards::symbol());
    symbols->isVisible = false;
    y = hiddenY();
    alpha = 0;
}

// The panel takes the lower two fifths of the content plus two paddings: a content height of 480
// gives a top of 278 and a height of 202.
Rect Keyboard::panelBounds(const Display& display) {
    const double top = 3 * display.contentHeight() / 5 - 2 * PADDING;
    return {0, top, display.contentWidth(), display.contentHeight() - top};
}

Group& Keyboard::addLayout(const KeyboardLayout& layout) {
    auto& group = add<Group>();
    const Rect inner = panelBounds(display).grown(-PANEL_INSET);
    const double keyHeight = inner.height / KEYBOARD_ROWS - 2 * PADDING;
    double top = inner.y + PADDING;
    for (const auto& row : layout) {
        // Stepping back from the centre by half of each key's width centres the row: nine keys of
        // 10 percent begin 5 percent of the inner width from its left edge.
        double left = inner.centre().x;
        for (const KeyboardKey& key : row) {
            left -= inner.width * key.wp / 100 / 2;
        }
        for (const KeyboardKey& key : row) {
            const double slot = inner.width * key.wp / 100;
            addKey(group, key, {left + PADDING, top, slot - 2 * PADDING, keyHeight});
            left += slot;
        }
        top += keyHeight + PADDING;
    }
    return group;
}

void Keyboard::addKey(Group& layout, const KeyboardKey& key, const Rect& box) {
    auto& face = layout.add<RectShape>(box, KEY_FILL, KEY_RADIUS);
    onTouchEnded(face, [this, key] { press(key); });
    if (key.action == KeyAction::SHIFT) shiftKey = face;

    auto& label =
        layout.add<Text>(key.drawLowerCase ? sptools::lowerCase(key.label) : sptools::upperCase(key.label),
                         TextStyle{.fontSize = key.size});
    label.color = BLACK;
    label.moveTo(box.centre());
}

void Keyboard::press(const KeyboardKey& key) {
    // Without an action, input goes before the label, so the space key types a blank and not its
    // name.
    if (!key.action) return type(key.input.value_or(key.label));
    switch (*key.action) {
        case KeyAction::ALPHAS:
        case KeyAction::SYMBOLS:
            letters->isVisible = key.action == KeyAction::ALPHAS;
            symbols->isVisible = !letters->isVisible;
            break;
        case KeyAction::SHIFT:
            shifted = !shifted;
            shiftKey->fill = shifted ? SHIFTED_FILL : KEY_FILL;
            break;
        case KeyAction::BACKSPACE:
            dropLastCharacter();
            break;
        case KeyAction::ENTER:
            hide();
            writeBuffer();
            break;
    }
}

void Keyboard::type(const std::string& text) {
    // Shift stays on until it is touched again, and it decides the case whatever the key's face
    // shows: Q types q while it is off.
    buffer += shifted ? sptools::upperCase(text) : sptools::lowerCase(text);
    writeBuffer();
}

void Keyboard::dropLastCharacter() {
    // The keys type single bytes, but the text that they go on from may be in any script.
    std::u32string characters = utf8::decode(buffer);
    if (!characters.empty()) characters.pop_back();
    buffer = utf8::encode(characters);
    writeBuffer();
}

void Keyboard::registerInput(DisplayObject& target, const KeyboardInput& registered) {
    select(target, registered);
    onTouchEnded(target, lifetime.guard([this, &target, registered] {
        // The old input must get the buffer before select overwrites it. The second write brings
        // the new input in line with its starting buffer, which is empty without getText.
        writeBuffer();
        select(target, registered);
        writeBuffer();
        if (registered.setText) show();
    }));
}

void Keyboard::select(DisplayObject& target, const KeyboardInput& chosen) {
    input = chosen;
    inputTarget = target;
    buffer = input.getText ? input.getText() : "";
}

void Keyboard::writeBuffer() const {
    if (inputTarget && input.setText) input.setText(buffer);
}

void Keyboard::show() {
    toFront();
    // Ends a slide still under way, which would otherwise compete for the same y and alpha.
    cancelTweens();
    tween({.time = SLIDE_TIME, .y = 0, .alpha = 1});
    if (options.onShow) options.onShow(*this);
}

void Keyboard::hide() {
    if (options.onHide) options.onHide(*this);
    cancelTweens();
    tween({.time = SLIDE_TIME, .y = hiddenY(), .alpha = 0});
}

double Keyboard::hiddenY() const {
    // An offset for the whole group that takes the panel below the screen: at a content height of
    // 480 its top moves from 278 to 518.
    return display.contentHeight() / 2;
}

std::string Keyboard::toString() const {
    return fmt::format("Keyboard [isShifted={}]", shifted);
}

}  // namespace velmora
