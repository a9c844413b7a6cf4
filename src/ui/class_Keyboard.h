#pragma once

#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "ui/keyboard_layouts.h"

namespace velmora {

class Keyboard;

/// What a keyboard types into.
struct KeyboardInput {
    std::function<void(const std::string&)> setText;
    std::function<std::string()> getText;  ///< Optional: gives the text to go on from.
};

/// How a keyboard is made.
struct KeyboardOptions {
    std::function<void(Keyboard&)> onShow;
    std::function<void(Keyboard&)> onHide;
};

/// A keyboard that the game draws itself, for the simulator. It belongs on the stage, and starts hidden.
class Keyboard : public Group {
public:
    static constexpr double PADDING = 5;

    explicit Keyboard(Display& display, KeyboardOptions options = {});

    /// What a shown keyboard covers.
    static Rect panelBounds(const Display& display);

    /// Makes the input the current one, and lets a touch on `target` open the keyboard for it. The input is
    /// used only as long as the target lives.
    void registerInput(DisplayObject& target, const KeyboardInput& input);
    void show();
    void hide();

    const std::string& getBuffer() const { return buffer; }
    void setBuffer(std::string text) { buffer = std::move(text); }
    void clearBuffer() { buffer.clear(); }
    bool isShifted() const { return shifted; }
    std::string toString() const;

private:
    Group& addLayout(const KeyboardLayout& layout);
    void addKey(Group& layout, const KeyboardKey& key, const Rect& box);
    void press(const KeyboardKey& key);
    void type(const std::string& text);
    void dropLastCharacter();
    void select(DisplayObject& target, const KeyboardInput& chosen);
    void writeBuffer() const;
    double hiddenY() const;

    KeyboardOptions options;
    std::string buffer;
    KeyboardInput input;
    Handle<DisplayObject> inputTarget;
    bool shifted = false;
    Handle<RectShape> shiftKey;
    Handle<Group> letters;
    Handle<Group> symbols;
};

}  // namespace velmora
