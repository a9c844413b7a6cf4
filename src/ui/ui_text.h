#pragma once

#include <variant>

#include "core/sptools_widgets.h"
#include "platform/widgets/text_field.h"
#include "ui/class_Keyboard.h"

namespace velmora {

class Core;

/// Simple widgets that are built in code rather than from a layout. The game has one typeface, so the name
/// of a font changes nothing.
namespace ui_text {

inline constexpr double DEFAULT_SIZE = 20;

enum class Align { Left, Center, Right, Multiline };

/// How a label is made.
struct LabelOptions {
    std::optional<Rect> bounds;  ///< Without them the label is empty and does nothing.
    std::string text;
    double size = DEFAULT_SIZE;
    std::string font = "AmericanTypewriter-Bold";
    Color textColor = WHITE;
    Align align = Align::Center;
    bool shadow = false;  ///< Rings the text with eight copies.
    Color shadowColor = WHITE;
};

/// A text laid out in a box.
class Label : public sptools::Widget {
public:
    Label(Display& display, const LabelOptions& options, bool showBounds);

    void setText(const std::string& text = "");
    std::string getText() const;
    void updateAlign();
    /// From 0 to 255. The shadow keeps its colour.
    void setTextColor(double r = 255, double g = 255, double b = 255, double a = 255);

private:
    /// The text or one of its shadows, with the box that it is aligned in.
    struct Copy {
        Text* text;
        Rect bounds;
    };

    void addCopy(const LabelOptions& options, Point shift, Color color);

    Align align;
    std::vector<Copy> copies;  ///< The text itself is the last.
};

/// None, the name of an image file, or an object that is used as it is.
using ButtonPicture = std::variant<std::monostate, std::string, DisplayObject*>;

/// How a button is made.
struct ButtonOptions {
    std::string id;
    double x = 0;
    double y = 0;
    ButtonPicture defaultPicture;
    ButtonPicture over;
    ButtonPicture disabled;
    std::optional<Size> pictureSize;  ///< For the pictures that are given by name.

    std::optional<std::string> text;
    double size = DEFAULT_SIZE;
    std::string font = "AmericanTypewriter-Bold";
    Color textColor = WHITE;
    double offset = 0;  ///< Moves the caption down.
    bool emboss = false;
    std::optional<Size> textBox;  ///< The caption wraps in it.

    sptools::WidgetHandler onEvent;  ///< When set, it is called in place of the other two.
    std::function<bool(const TouchEvent&)> onPress;
    std::function<bool(const TouchEvent&)> onRelease;
    bool enabled = true;
};

/// A picture button with a caption.
class Button : public sptools::Widget {
public:
    Button(Display& display, Core& core, ButtonOptions options);

    std::optional<Color> textColor;  ///< Wins over the option, from the next `setText` on.
    std::string textContent;
    Handle<Text> text;
    Handle<Text> shadow;
    Handle<Text> highlight;

    void setText(std::string caption);
    /// Takes on the look of a button that is not pressed.
    void restoreDefault();
    void setEnabled(bool flag);

    ElementFacts describe() const override { return {.type = "button", .enabled = isActive}; }

protected:
    bool handleTouch(const TouchEvent& event) override;

private:
    DisplayObject* addPicture(const ButtonPicture& picture);
    Text& addCaption(Point position, Color color);
    void showPressed(bool down);
    bool press(const TouchEvent& event);
    bool follow(const TouchEvent& event);
    void letGo();

    Core& core;
    ButtonOptions options;
    Handle<DisplayObject> normal;
    Handle<DisplayObject> over;
    Handle<DisplayObject> disabled;
};

/// How a text field is made.
struct TextOptions {
    std::optional<Rect> bounds;       ///< Without them the field is empty and does nothing.
    std::optional<std::string> text;  ///< A device makes no field without one; the simulator starts empty.
    std::optional<double> size;
    std::string font = "AmericanTypewriter";
    Color textColor = WHITE;
    Align align = Align::Center;
    bool focusKeyboard = false;

    // These count only on a device.
    std::function<void(const EditEvent&)> onInputEvent;
    bool isMultiLine = false;
    std::string inputType = "default";
    bool isSecure = false;
    std::optional<bool> hasBackground;
};

/// An editable text: the device's own field, or in the simulator a label with an on-screen keyboard.
class InputText : public Group {
public:
    using Group::Group;

    /// The simulator's keyboard. It lies on the stage, and goes when the field does.
    Handle<Keyboard> kb;

    virtual void setText(const std::string& text = "") = 0;
    virtual std::string getText() const = 0;
    /// From 0 to 255.
    virtual void setTextColor(double r = 255, double g = 255, double b = 255, double a = 255) = 0;
    /// Opens or closes the keyboard.
    virtual void setFocus(bool flag = true) = 0;
    virtual void setPos(double newX, double newY) = 0;
    virtual Point getPos() const = 0;
};

/// How a picture in a group is made.
struct DisplayObjectOptions {
    std::string filename;
    std::optional<Size> size;
    double x = 0;
    double y = 0;
};

// Each of these adds its widget to `parent`.
Button& newButton(Core& core, Group& parent, ButtonOptions options);
Label& newLabel(Core& core, Group& parent, const LabelOptions& options);
InputText& newText(Core& core, Group& parent, const TextOptions& options);
sptools::Widget& newDisplayObject(Core& core, Group& parent, const DisplayObjectOptions& options);

}  // namespace ui_text
}  // namespace velmora
