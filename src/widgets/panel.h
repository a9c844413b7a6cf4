#pragma once

#include "widgets/controls.h"

namespace velmora {

/// A screen that is no scene: it lies in a layer or on the stage, and closes itself.
class Panel : public Group, protected Controls {
public:
    Panel(Display& display, Widgets& widgets) : Group(display), Controls(widgets, *this) {}

    bool isClosing() const { return closing; }

    /// The panel of that kind that lies on the group and has not been removed, or null.
    template <class Kind>
    static Kind* findOn(Group& group) {
        for (DisplayObject* child : group.children()) {
            auto* panel = dynamic_cast<Kind*>(child);
            if (panel && !panel->isRemoved()) return panel;
        }
        return nullptr;
    }

protected:
    /// Plays the steps on the panel, or on a part of it, and then removes the panel and calls back.
    /// No action runs from now on. False when the panel is closing already.
    bool closeWith(DisplayObject& moved, std::vector<TransitionStep> steps,
                   std::function<void()> onClosed = {});

    bool acceptsActions() const override { return !closing; }

private:
    bool closing = false;
};

}  // namespace velmora
