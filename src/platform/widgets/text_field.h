#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace velmora {

enum class EditPhase { Began, Editing, Submitted, Ended };

/// Something that happened in a text field.
struct EditEvent {
    EditPhase phase = EditPhase::Began;
    std::string text;           ///< The whole text, after the change.
    int startPosition = 0;      ///< While editing: the character, from 1, at which the change began.
    std::string newCharacters;  ///< While editing: what was typed; empty for a deletion.
};

/// How a text field is made.
struct TextFieldOptions {
    Rect bounds;
    double fontSize = 20;
    TextAlign align = TextAlign::Left;
    bool isMultiLine = false;  ///< A text box: it wraps, and the return key starts a new line.
    bool isEditable = true;
    bool isSecure = false;
    bool hasBackground = true;
    std::string inputType = "default";  ///< "number" and "decimal" take only their own characters.
};

/// A field of one line, or a box of several, that the device's keyboard types into. Its origin is its centre.
class TextField : public Group {
public:
    TextField(Display& display, TextFieldOptions options);

    const TextFieldOptions options;
    std::function<void(const EditEvent&)> onEdit;

    std::string text() const;
    void setText(std::string_view text);
    void setTextColor(Color color);
    bool hasKeyboard() const;

protected:
    bool handleTouch(const TouchEvent& event) override;
    bool handleKey(const KeyEvent& event) override;
    void handleText(std::string_view typed) override;
    void keyboardChanged(bool hasKeyboard) override;

private:
    bool accepts(char32_t character) const;
    void refresh();
    void tell(EditPhase phase, int startPosition = 0, std::string newCharacters = {}) const;

    std::u32string characters;
    Text& shown;
    RectShape& caret;
    Ticket blinking;
};

}  // namespace velmora
