#pragma once

#include "platform/display/group.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace velmora {

/// What every button does: it holds a touch that begins on it and looks pressed while the finger is over it.
/// Its origin is its centre.
class Button : public Group {
public:
    using Group::Group;

    /// Hears every phase. A touch that ends outside the button arrives as `Cancelled`.
    std::function<void(const TouchEvent&)> onEvent;

    bool isEnabled() const { return enabled; }
    /// A disabled button lets touches through. Disabling it cancels the touch that it holds.
    void setEnabled(bool enable);
    bool isPressed() const { return pressed; }
    ElementFacts describe() const override { return {.type = "button", .enabled = enabled}; }
    bool handleTouch(const TouchEvent& event) override;

protected:
    virtual void showPressed(bool down) = 0;
    bool handleTap(const TapEvent& /*event*/) override { return enabled; }

private:
    bool enabled = true;
    bool holding = false;
    bool pressed = false;
};

/// A button made of two pictures.
class ImageButton : public Button {
public:
    /// Without `over`, the button looks the same while pressed.
    ImageButton(Display& display, Picture normal, Picture over = {});

    const Picture& shownPicture() const { return face.picture(); }

protected:
    void showPressed(bool down) override;

private:
    Picture normal;
    Picture over;
    Image& face;
};

/// A plain button with a label, in the device's own style.
class TextButton : public Button {
public:
    TextButton(Display& display, std::string label, Size size, double fontSize = 16);

    const std::string& label() const { return caption.text(); }

protected:
    void showPressed(bool down) override;

private:
    RectShape& face;
    Text& caption;
};

}  // namespace velmora
