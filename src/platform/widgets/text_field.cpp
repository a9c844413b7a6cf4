/*
 * Keeps the text as decoded code points and redraws it in a clipped box with a blinking caret.
 * Keys and typed text change `characters`, refresh() lays the result out, and tell() then reports
 * it, so a listener hears of a change already on show. Text grows and shrinks only at its end,
 * which is where the caret stands. setText() redraws too but does not call `onEdit`.
 */
#include "platform/widgets/text_field.h"

#include "platform/display/display.h"
#include "platform/utf8.h"

namespace velmora {

namespace {

constexpr double PADDING = 4;
constexpr double CARET_WIDTH = 1.5;
constexpr Millis BLINK_TIME = 500ms;
constexpr char32_t HIDDEN_CHARACTER = U'•';

TextStyle styleFor(const TextFieldOptions& options) {
    // The wrapping width leaves the padding free on both sides: a box 200 wide wraps at 192. A
    // one-line field passes 0.
    return {options.fontSize, options.align, options.isMultiLine ? options.bounds.width - 2 * PADDING : 0};
}

}  // namespace

TextField::TextField(Display& display, TextFieldOptions given)
    : Group(display),
      options(std::move(given)),
      shown(add<Text>("", styleFor(options))),
      caret(add<RectShape>(Rect{0, 0, CARET_WIDTH, options.fontSize * Fonts::LINE_HEIGHT})) {
    moveTo(options.bounds.centre());
    clip = Rect::around({}, options.bounds.size());
    // Text and caret were already added by the initialisers above, so the background has to be
    // sent behind them.
    add<RectShape>(*clip, options.hasBackground ? WHITE : CLEAR).toBack();
    shown.setAnchorPoint(0, 0);
    caret.setAnchorPoint(0, 0);
    caret.isVisible = false;
    setTextColor(BLACK);
    refresh();
}

std::string TextField::text() const {
    return utf8::encode(characters);
}

void TextField::setText(std::string_view text) {
    characters = utf8::decode(text);
    refresh();
}

void TextField::setTextColor(Color color) {
    shown.color = color;
    caret.fill = color;
}

bool TextField::hasKeyboard() const {
    return display.input.keyboardFocus() == this;
}

bool TextField::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Ended && options.isEditable) display.input.setKeyboardFocus(this);
    return true;
}

bool TextField::handleKey(const KeyEvent& event) {
    if (event.phase != KeyPhase::Down) return true;
    // A typed line break goes through handleText(), so it meets the same checks and sends the same
    // event as other text.
    if (event.keyName == "return" && options.isMultiLine) {
        handleText("\n");
    } else if (event.keyName == "return") {
        tell(EditPhase::Submitted);
    } else if (event.keyName == "backspace" && options.isEditable && !characters.empty()) {
        characters.pop_back();
        refresh();
        // The size is read after the removal, which makes this the place of the lost character:
        // "abc" becomes "ab", and the change began at 3.
        tell(EditPhase::Editing, static_cast<int>(characters.size()) + 1);
    }
    return true;
}

void TextField::handleText(std::string_view typed) {
    std::u32string added = utf8::decode(typed);
    // Filters character by character, so "1a2" typed into a number field adds "12". A field that
    // is not editable refuses each one and ends at the next line, without an event.
    std::erase_if(added, [this](char32_t character) { return !accepts(character); });
    if (added.empty()) return;
    // Taken before the text is appended: with "ab" present, the new text begins at 3.
    const int start = static_cast<int>(characters.size()) + 1;
    characters += added;
    refresh();
    tell(EditPhase::Editing, start, utf8::encode(added));
}

void TextField::keyboardChanged(bool hasKeyboard) {
    // The old timer has to stop first, or it would go on toggling the caret after the keyboard has
    // gone.
    blinking.cancel();
    caret.isVisible = hasKeyboard;
    if (hasKeyboard) blinking = lifetime.every(BLINK_TIME, [this] { caret.isVisible = !caret.isVisible; });
    tell(hasKeyboard ? EditPhase::Began : EditPhase::Ended);
}

bool TextField::accepts(char32_t character) const {
    const bool isDigit = character >= U'0' && character <= U'9';
    if (!options.isEditable) return false;
    if (options.inputType == "number") return isDigit;
    if (options.inputType == "decimal") return isDigit || character == U'.';
    return character >= U' ' || (character == U'\n' && options.isMultiLine);
}

void TextField::refresh() {
    shown.setText(
        utf8::encode(options.isSecure ? std::u32string(characters.size(), HIDDEN_CHARACTER) : characters));

    // What no longer fits leaves at the left or the top, so that the caret stays in view.
    const Rect room = clip->grown(-PADDING);
    // Negative on an axis where the text is larger than the room.
    const Point spare{room.width - shown.width(), room.height - shown.height()};
    // A text 250 wide in a room of 192 has -58 to spare, so it starts 58 left of the room and its
    // end meets the right edge.
    shown.x = room.x + std::min(spare.x, indentOf({.width = shown.width()}, room.width, options.align));
    // A text box starts at the top until it overflows; a single line is centred in height.
    shown.y = room.y + (options.isMultiLine ? std::min(spare.y, 0.0) : spare.y / 2);
    caret.moveTo(shown.position() + shown.endOfText());
}

void TextField::tell(EditPhase phase, int startPosition, std::string newCharacters) const {
    if (onEdit) onEdit({phase, text(), startPosition, std::move(newCharacters)});
}

}  // namespace velmora
