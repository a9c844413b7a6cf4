#pragma once

#include "core/transitionSP.h"
#include "platform/widgets/button.h"
#include "ui/tui_event.h"
#include "ui/tui_object.h"

namespace velmora {

/// A layout's button. Its origin is its centre, and it dips with its children while it is held.
class TuiButton : public TuiObject {
public:
    explicit TuiButton(Display& display, Picture normal = {}, Picture over = {});

    /// Hears every phase of a touch.
    TuiHandler onEvent;
    /// Plays the click.
    std::function<void()> onPress;

    ImageButton& imageButton() const { return *face; }

    bool getEnabled() const { return _enabled; }
    /// A disabled button looks the same, and lets touches through.
    void setEnabled(bool enable);
    /// Goes back to the state before the last change.
    void setEnabledBack() { setEnabled(lastEnabled); }
    /// Disabling dims the button; enabling makes it pop.
    void setEnabledAni(bool enable);
    /// Takes image files below "res/". From then on the button neither dips nor clicks.
    void changeButtonImage(std::string_view normal, std::string_view over = "");

    ElementFacts describe() const override;

protected:
    /// A touch on its caption or icon is the face's, before any group around the button may take it.
    bool handleTouch(const TouchEvent& touch) override;

private:
    void makeFace(Picture normal, Picture over);
    void showPress(TouchPhase phase);
    void report(const TouchEvent& touch);

    Handle<ImageButton> face;
    bool _enabled = true;
    bool lastEnabled = true;
    std::optional<Transition> enabledAni;
};

}  // namespace velmora
